#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "engine/app/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Random.h"
#include "engine/data/AssetDatabase.h"
#include "game/GameComponents.h"
#include "game/Sounds/SoundsFabric.h"
#include "support/TestWorld.h"

// A kind with no clip would throw out of the caller's operation, so the shipped catalogue
// must name a clip for every kind, and each clip must load.
TEST(ShippedSounds, TheCatalogueHasALoadableClipForEveryKind) {
    game::RegisterGameComponents();
    engine::AudioClip::RegisterLoaders();
    testing_support::TestWorld t;
    engine::AssetDatabase assets(*t.world, std::getenv("MARROWBY_ASSETS"));
    auto fabric = assets.Load<game::SoundsFabric>("data/SoundsFabric.json");
    for (int kind = 0; kind < static_cast<int>(std::size(engine::EnumNames<game::SoundsType>::Names));
         ++kind) {
        SCOPED_TRACE(engine::EnumNames<game::SoundsType>::Names[kind]);
        // Enough seeded draws to meet every entry of a kind (at most three share one).
        engine::Random::Global().SetSeed(static_cast<unsigned>(kind) + 1);
        for (int draw = 0; draw < 30; ++draw) {
            std::shared_ptr<engine::AudioClip> clip;
            ASSERT_NO_THROW(clip = fabric->GetClip(static_cast<game::SoundsType>(kind)));
            ASSERT_NE(clip, nullptr) << "an entry without a clip would only log \"Clip is not found\"";
        }
    }
}
