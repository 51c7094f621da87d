#pragma once
#include <string>
#include <typeinfo>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/node.h"
#include "engine/object.h"
#include "engine/type_name.h"

/// Gives a scene behaviour one shared instance whether or not a scene holds it: the one found in the loaded scenes,
/// else one made on a node named after the type, which then outlives scene changes. One found in a scene goes with
/// that scene, after which the next Instance looks again.
template <typename T>
class MySingleton : public engine::Behaviour {
public:
    static T* Instance() {
        if (T* cached = instance.Get(); cached && !cached->GetNode()->IsDestroyQueued()) return cached;
        engine::Engine& running = engine::Engine::Get();
        for (engine::Node* root : {running.SceneRoot(), running.KeptRoot()}) {
            T* found = root ? root->GetComponentInChildren<T>() : nullptr;
            if (found && !found->GetNode()->IsDestroyQueued()) return (instance = found).Get();
        }
        engine::Node* node = engine::Node::Create(TypeName());
        T* made = node->AddComponent<T>();
        node->KeepAcrossScenes();
        instance = made;
        return made;
    }

    virtual void Init() {}

private:
    // The class name as written ("MyAdManager"), without namespaces.
    static std::string TypeName() {
        std::string name = engine::TypeName(typeid(T));
        auto scope = name.rfind("::");
        return scope == std::string::npos ? name : name.substr(scope + 2);
    }

    static inline engine::Handle<T> instance;
};
