#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "engine/app/Platform.h"
#include "engine/audio/AudioClip.h"
#include "engine/data/AssetDatabase.h"
#include "game/Sounds/RegisterAudioAndLanguage.h"
#include "game/Sounds/SoundsFabric.h"
#include "support/TestWorld.h"

// A kind with no clip would throw out of the caller's operation, so the shipped catalogue
// must name a clip for every kind, and each clip must load.
TEST(ShippedSounds, TheCatalogueHasALoadableClipForEveryKind) {
    game::RegisterAudioAndLanguage();
    engine::AudioClip::RegisterLoaders();
    testing_support::TestWorld t;
    engine::AssetDatabase assets(*t.world, std::getenv("MARROWBY_ASSETS"));
    auto fabric = assets.Load<game::SoundsFabric>("data/SoundsFabric.json");
    for (int kind = 0; kind < static_cast<int>(std::size(engine::EnumNames<game::SoundsType>::Names)); ++kind) {
        SCOPED_TRACE(engine::EnumNames<game::SoundsType>::Names[kind]);
        EXPECT_NO_THROW(fabric->GetClip(static_cast<game::SoundsType>(kind)));
    }
}
