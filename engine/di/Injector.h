#pragma once
#include <string>

#include "engine/data/NullFieldVisitor.h"

namespace engine {

class Container;

// Fills a component's injected fields from a scope. A service the scope does not
// have leaves the field empty and logs an error naming component, field and type.
class Injector final : public NullFieldVisitor {
  public:
    Injector(const Container& scope, std::string owner) : _scope(scope), _owner(std::move(owner)) {}
    void Inject(const char* name, void*& slot, std::type_index type) override;

  private:
    const Container& _scope;
    std::string _owner;
};

} // namespace engine
