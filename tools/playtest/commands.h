#pragma once
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace playtest {

/// Each family of commands registers itself here; RegisterAllCommands calls them all once.
void RegisterBasicCommands();
void RegisterNodeCommands();
void RegisterScreenCommands();
void RegisterItemCommands();
void RegisterPictureCommands();
void RegisterBenchCommands();
void RegisterOperationCommands();
void RegisterCastCommands();
void RegisterLoadSaveCommands();

void RegisterAllCommands();

/// Finds the node that a place names ("cabinet/Front", "#7/Body/Head"), for families that know such places.
using NodeFinder = std::function<engine::Node*(const std::string& place)>;
std::vector<NodeFinder>& NodeFinders();
engine::Node* FindNodeOfPlace(const std::string& place);

}  // namespace playtest
