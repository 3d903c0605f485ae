#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace testing_support {

// A shared record of callbacks, in the order they happened ("A.Awake", "B.OnEnable", ...).
struct Journal {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
    static Journal& Main() {
        static Journal journal;
        return journal;
    }
};

// A component that writes every callback to the journal as "<label>.<Callback>".
class Probe : public engine::Component {
  public:
    std::string label = "probe";
    std::function<void(Probe&)> onAwake, onEnable, onStart, onUpdate, onDestroy;

    void Fields(engine::FieldVisitor& v) override { engine::Field(v, "label", label); }

  protected:
    void Awake() override {
        Note("Awake");
        if (onAwake)
            onAwake(*this);
    }
    void OnEnable() override {
        Note("OnEnable");
        if (onEnable)
            onEnable(*this);
    }
    void OnDisable() override { Note("OnDisable"); }
    void Start() override {
        Note("Start");
        if (onStart)
            onStart(*this);
    }
    void Update() override {
        Note("Update");
        if (onUpdate)
            onUpdate(*this);
    }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy)
            onDestroy(*this);
    }

  private:
    void Note(const char* what) { Journal::Main().Add(label + "." + what); }
};

// Same as Probe, registered with an early execution order.
class EarlyProbe : public Probe {};

void RegisterTestComponents();

} // namespace testing_support
