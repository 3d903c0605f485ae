#include "game/_trash/GameTimeStop_Test.h"

#include "engine/core/Time.h"

namespace game {

// Only the time scale: the sound is left as it is.
void GameTimeStop_Test::StopTime() {
    engine::Time::SetTimeScale(0);
}
void GameTimeStop_Test::StartTime() {
    engine::Time::SetTimeScale(1);
}

void GameTimeStop_Test::Methods(engine::MethodList& m) {
    m.Add("StopTime", [this] { StopTime(); });
    m.Add("StartTime", [this] { StartTime(); });
}

} // namespace game
