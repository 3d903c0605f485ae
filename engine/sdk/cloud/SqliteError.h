#pragma once
#include <string>

#include "engine/sdk/cloud/CloudError.h"

namespace engine {

// A failed SQLite call: a CloudError that keeps SQLite's primary result code (SQLITE_BUSY,
// SQLITE_NOTADB...), so callers can tell a lock held elsewhere or a damaged file from the rest.
class SqliteError : public CloudError {
  public:
    SqliteError(int code, const std::string& message) : CloudError(message), _code(code) {}
    int Code() const { return _code; }

  private:
    int _code;
};

} // namespace engine
