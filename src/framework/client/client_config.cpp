/*
 * Gives the data and resource folders with a closing separator, so that a file name can be
 * appended directly.
 */
#include "framework/client/client_config.h"

#include "engine/resources/resources.h"
#include "engine/storage/data_folder.h"

namespace {

std::string WithSeparator(std::string folder) {
    // The empty test comes first because back() needs a character.
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

}  // namespace

std::string ClientConfig::PersistentPath() {
    return WithSeparator(engine::DataStorage().Folder().string());
}

std::string ClientConfig::RootPath() {
    return WithSeparator(engine::Resources::Get().Folder());
}
