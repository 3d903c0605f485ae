#pragma once

namespace engine {

class Collider2D;

// Implemented by components that hear trigger overlaps on their object. For a trigger's
// object `other` is the collider that came or went; the other collider's object hears
// too, with the trigger as `other`, unless that collider is a trigger itself (it then
// hears as a trigger, once). Every living component implementing this hears, switched
// on or not. An exit caused by a collider switching off, being destroyed or its object
// going inactive comes at that moment, with that collider reading IsActiveAndEnabled()
// false (and Enabled() false when it was switched off).
class ITriggerHandler2D {
  public:
    virtual ~ITriggerHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D& other) { (void)other; }
};

} // namespace engine
