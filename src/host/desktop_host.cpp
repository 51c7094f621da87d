/*
 * Answers the bridge's calls without a store, most of them with a log line alone. The channel
 * answer is given before JudgeChannel returns, so a caller must have its state ready first. A
 * video request gets no answer here, and its reward stays waiting in the bridge.
 */
#include "host/desktop_host.h"

#include "engine/engine.h"
#include "engine/log.h"
#include "framework/client/client.h"
#include "host/ad_manager.h"
#include "host/privacy_panel.h"

namespace {

constexpr const char* NO_STORE = "NONE";

void Note(std::string_view method) {
    engine::Log::Info("desktop host: {}", method);
}

}  // namespace

void DesktopHost::ShowBanner() {
    Note("ShowBanner");
}
void DesktopHost::ChaPing() {
    Note("ChaPing");
}
void DesktopHost::GameVideo1(const std::string& requestNumber) {
    engine::Log::Info("desktop host: GameVideo1 {}", requestNumber);
}
void DesktopHost::KeFu() {
    Note("KeFu");
}
void DesktopHost::MoreGame() {
    Note("MoreGame");
}

void DesktopHost::Hide() {
    Note("Hide");
    PrivacyPanel::Open();
}

void DesktopHost::QuitGame() {
    Note("QuitGame");
    // The town is saved first, as on a loss of focus, so that quitting from the game loses nothing.
    if (Client* client = Client::Instance())
        if (ClientController* controller = client->SceneController()) {
            controller->ReleaseAllTouch();
            controller->SaveSceneArchive();
        }
    // Also reached without a client or a scene controller; quitting then simply skips the save.
    engine::Engine::Get().RequestQuit();
}

void DesktopHost::JudgeChannel() {
    Note("JudgeChannel");
    AdManager::Answer("SetPlatform", NO_STORE);
}
