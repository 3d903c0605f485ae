#pragma once
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace game {

// The start-up loading bar: runs linearly towards full over a random duration of
// scaled time, and shows full only when Finish is called. An unset _progressBar is a
// MissingObjectError naming it: the run ends in the log, and Finish throws it to the caller.
class LoadingView final : public engine::Component {
  public:
    void Play();
    void Finish();
    bool IsProcessing() const { return static_cast<bool>(_processing); }

    void Fields(engine::FieldVisitor& v) override;

  private:
    engine::Routine Processing();
    engine::Image& Bar() const;

    engine::Ref<engine::Image> _progressBar;
    float _minDuration = 1.5f;
    float _maxDuration = 2.5f;
    engine::RoutineHandle _processing;
};

} // namespace game
