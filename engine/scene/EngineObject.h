#pragma once
#include <cstdint>
#include <string>

namespace engine {

// Base of everything a Ref can point at (scene objects, components).
// Each live object owns one slot of a generation table; destroying it bumps the
// generation, so every Ref to it reads as not alive at once, whatever its memory does.
class EngineObject {
  public:
    EngineObject();
    virtual ~EngineObject();
    EngineObject(const EngineObject&) = delete;
    EngineObject& operator=(const EngineObject&) = delete;

    std::uint32_t SlotIndex() const { return _slot; }
    std::uint32_t SlotGeneration() const { return _generation; }
    bool IsAlive() const { return IsAlive(_slot, _generation); }

    static bool IsAlive(std::uint32_t slot, std::uint32_t generation);
    // The object behind a slot when the generation still matches; nullptr otherwise.
    static EngineObject* Resolve(std::uint32_t slot, std::uint32_t generation);

  protected:
    // Marks the object dead: Refs stop resolving. Memory is freed later by its owner.
    void Kill();

  private:
    std::uint32_t _slot;
    std::uint32_t _generation;
};

} // namespace engine
