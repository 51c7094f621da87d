/*
 * Turns the JSON text of an effect into emitter settings, and those into a node tree held by a
 * model resource. The registered reader loads the whole file, has ParseEffect build the settings,
 * and gives each emitter a child node with a ParticleSystem seeded from the file's stem and the
 * emitter's index. Malformed input throws inside the helpers; ParseEffect catches that, logs it
 * and returns nothing, which the reader passes on as null.
 */
#include "engine/render/effect_reader.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/log.h"
#include "engine/node.h"
#include "engine/render/particle_system.h"
#include "engine/resources/model_resource.h"

namespace engine {
namespace {

using nlohmann::json;

// A missing key arrives here as null and, like an array of the wrong length, quietly keeps the
// fallback. A string inside a two-element array throws instead.
Range RangeOf(const json& value, Range fallback) {
    if (!value.is_array() || value.size() != 2) return fallback;
    return {value[0].get<float>(), value[1].get<float>()};
}

EmitterSettings SettingsOf(const json& e) {
    // Starts from the struct's defaults and offers each as the fallback, so a key left out of the
    // file keeps its default.
    EmitterSettings s;
    s.rate = e.value("rate", s.rate);
    s.burst = e.value("burst", s.burst);
    s.duration = e.value("duration", s.duration);
    s.loop = e.value("loop", s.loop);
    s.lifetime = RangeOf(e.value("lifetime", json()), s.lifetime);
    s.speed = RangeOf(e.value("speed", json()), s.speed);
    s.direction = e.value("direction", s.direction);
    s.spread = e.value("spread", s.spread);
    s.radius = e.value("radius", s.radius);
    if (auto g = e.value("gravity", json()); g.is_array() && g.size() == 2)
        s.gravity = {g[0].get<float>(), g[1].get<float>()};
    s.drag = e.value("drag", s.drag);
    s.size = RangeOf(e.value("size", json()), s.size);
    for (const auto& k : e.value("size_over_life", json::array()))
        s.sizeOverLife.push_back({k[0].get<float>(), k[1].get<float>()});
    for (const auto& k : e.value("color_over_life", json::array()))
        s.colorOverLife.push_back({k[0].get<float>(), Color{k[1][0].get<float>(), k[1][1].get<float>(),
                                                            k[1][2].get<float>(), k[1][3].get<float>()}});
    s.rotation = RangeOf(e.value("rotation", json()), s.rotation);
    s.spin = RangeOf(e.value("spin", json()), s.spin);
    s.maxParticles = e.value("max_particles", s.maxParticles);
    return s;
}

// Each effect scatters its own way, but the same way in every run.
uint64_t SeedOf(std::string_view name, size_t emitter) {
    uint64_t hash = 1469598103934665603ull;
    // The cast makes bytes above 127 hash alike whether char is signed or not.
    for (char c : name) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash + emitter;
}

}  // namespace

std::optional<std::vector<EmitterSettings>> ParseEffect(std::string_view text, std::string_view origin) {
    try {
        json effect = json::parse(text);
        std::vector<EmitterSettings> emitters;
        // A missing "emitters" key throws, and one bad emitter rejects the whole effect instead of
        // leaving it partly loaded.
        for (const auto& e : effect.at("emitters")) emitters.push_back(SettingsOf(e));
        if (emitters.empty()) throw std::runtime_error("no emitters");
        return emitters;
    } catch (const std::exception& error) {
        Log::Error("effect {} is unreadable: {}", origin, error.what());
        return std::nullopt;
    }
}

void RegisterEffectReader(Resources& resources) {
    resources.RegisterReader(".effect", [](const std::string& file) -> std::shared_ptr<Resource> {
        std::ifstream in(file, std::ios::binary);
        // A file that cannot be opened yields empty text, which fails to parse and so ends in the
        // same logged error.
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string name = std::filesystem::path(file).stem().string();
        auto emitters = ParseEffect(text, file);
        if (!emitters) return nullptr;
        auto resource = std::make_shared<ModelResource>();
        resource->root = Node::CreateDetached(name);
        for (size_t i = 0; i < emitters->size(); ++i) {
            Node* child = Node::Create("Emitter" + std::to_string(i), resource->root.get());
            child->AddComponent<ParticleSystem>((*emitters)[i], SeedOf(name, i));
        }
        return resource;
    });
}

}  // namespace engine
