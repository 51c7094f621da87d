#pragma once
#include <memory>
#include <set>
#include <string>
#include <vector>

struct ItemArchiveData;
class SceneModel;

/// Which vehicles a map's records hold; their riders travel with them between maps.
struct MapVehicles {
    bool elevator = false;
    bool ambulance = false;

    /// Scans the records in order, stopping once both are found.
    static MapVehicles Of(const std::vector<std::shared_ptr<ItemArchiveData>>& records);
};

/// Moves from the drawer list into the current list every record that belongs to the map being built: its own map
/// id, or a rider's pseudo-map id when the map holds that vehicle. Those join the scene layer; the rest stay in the
/// drawer layer; a character of the map stands at its place in the map. The drawer list is walked from its last record
/// to its first. Returns the records that joined.
std::vector<std::shared_ptr<ItemArchiveData>> JoinDrawerRecords(SceneModel& model, int mapId, MapVehicles vehicles);

/// Whether any record of the run (the map being built, the drawer, the vehicles, every stored map) is of one of these
/// item ids.
bool AnyRecordOf(const SceneModel& model, const std::set<std::string>& ids);

/// Gives the drawer list back the records that a build took from it and could not finish.
void ReturnDrawerRecords(SceneModel& model, const std::vector<std::shared_ptr<ItemArchiveData>>& joined);
