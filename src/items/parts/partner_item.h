#pragma once
#include <string>

#include "engine/object.h"
#include "items/base_item.h"

/// Another item of the running scene that an item works with (a tool's home, a cable's tool, a bed's display), named
/// by its id or its script type. It is looked up on first need and kept while it lives; once it is gone the next
/// need looks again.
class PartnerItem {
public:
    void ById(std::string itemId);
    void ByScriptType(int type);
    /// The partner, or null when the scene has none (or none is named).
    BaseItem* Get();
    template <typename Kind>
    Kind* As() {
        return dynamic_cast<Kind*>(Get());
    }
    /// Forgets the one found, so that the next need looks again.
    void Forget() { item.Reset(); }
    const std::string& Id() const { return id; }

private:
    engine::Handle<BaseItem> item;
    std::string id;
    int scriptType = 0;  // 0: by id
};
