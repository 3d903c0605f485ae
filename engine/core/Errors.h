#pragma once
#include <stdexcept>
#include <string>

namespace engine {

// A required value was missing; carries the value's name ("model", "newState", ...).
class MissingArgumentError : public std::invalid_argument {
  public:
    explicit MissingArgumentError(std::string paramName)
        : std::invalid_argument("Value cannot be null. (Parameter '" + paramName + "')"),
          _paramName(std::move(paramName)) {}
    const std::string& ParamName() const { return _paramName; }

  private:
    std::string _paramName;
};

// A required object was missing; the message says which ("List not found").
class MissingObjectError : public std::runtime_error {
  public:
    explicit MissingObjectError(const std::string& message = "Object reference not set")
        : std::runtime_error(message) {}
};

// A data file could not be read: names the file, the object path and the field.
class DataError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A readable type name for log lines ("MissingArgumentError", "std::out_of_range", ...).
std::string ErrorTypeName(const std::exception& e);
// A demangled C++ type name without its leading lower-case namespaces.
std::string DemangledName(const char* mangled);

} // namespace engine
