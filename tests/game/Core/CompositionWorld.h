#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "engine/app/Platform.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/sdk/ads/AdsSdk.h"
#include "engine/sdk/analytics/AnalyticsSdk.h"
#include "game/GameComponents.h"
#include "support/TempAssets.h"
#include "support/TestWorld.h"

namespace composition_test {

// The execution orders the game ships, applied to whichever of their classes are registered.
inline void ApplyShippedExecutionOrder() {
    std::ifstream in(std::filesystem::path(buildsettings::AssetsDir) / "ExecutionOrder.json");
    const nlohmann::json orders = nlohmann::json::parse(in);
    for (auto it = orders.begin(); it != orders.end(); ++it)
        if (engine::ComponentRegistry::Find(it.key()))
            engine::ComponentRegistry::SetExecutionOrder(it.key(), it->get<int>());
}

// One reported analytics event as the SDK wrote it.
struct Report {
    std::string name;
    std::string params;
    bool operator==(const Report&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Report& r) {
    return out << r.name << " " << r.params;
}

// A test world with the composition's classes, the shipped execution orders, an activated
// analytics SDK writing to a temporary folder and a simulated ads SDK, all installed as
// the platform for the test's lifetime.
class CompositionWorld {
  public:
    explicit CompositionWorld(engine::AdsSimulation simulation = {})
        : ads(engine::MainThreadQueue::Main(), std::move(simulation)), analytics(dataDir.Dir()) {
        game::RegisterGameComponents();
        engine::Sprite::RegisterLoaders();
        ApplyShippedExecutionOrder();
        analytics.Activate("test-key", {});
        engine::PlatformServices services = t.Services();
        services.analytics = &analytics;
        services.ads = &ads;
        _platform = std::make_unique<engine::ScopedPlatform>(services);
        _sink =
            engine::Log::AddSink([this](engine::LogLevel, std::string_view text) { log.emplace_back(text); });
    }
    ~CompositionWorld() {
        engine::Log::RemoveSink(_sink);
        t.world->Shutdown();
    }

    std::vector<Report> Reports() const {
        std::vector<Report> out;
        std::ifstream in(analytics.FilePath());
        for (std::string line; std::getline(in, line);) {
            const auto j = nlohmann::json::parse(line);
            out.push_back({j.at("name").get<std::string>(), j.at("params").get<std::string>()});
        }
        return out;
    }
    bool Logged(const std::string& text) const {
        for (const auto& line : log)
            if (line.find(text) != std::string::npos)
                return true;
        return false;
    }

    testing_support::TestWorld t;
    testing_support::TempAssets dataDir;
    engine::AdsSdk ads;
    engine::AnalyticsSdk analytics;
    std::vector<std::string> log;

  private:
    std::unique_ptr<engine::ScopedPlatform> _platform;
    int _sink = 0;
};

} // namespace composition_test
