#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Task.h"
#include "engine/sdk/cloud/MemoryCloudBackend.h"
#include "engine/sdk/cloud/SqliteCloudBackend.h"
#include "support/PumpMainThread.h"
#include "support/TempDir.h"

namespace cloudtest {

using TempDir = support::TempDir;

template <class B, bool Threaded> struct Kind {
    using Backend = B;
    static constexpr bool IsThreaded = Threaded;
    static std::unique_ptr<B> Make(const std::filesystem::path& dir, engine::CloudOptions options = {}) {
        options.threaded = Threaded;
        if constexpr (std::is_same_v<B, engine::SqliteCloudBackend>) {
            return std::make_unique<B>(dir, options);
        } else {
            return std::make_unique<B>(options);
        }
    }
};

using SqliteDeterministic = Kind<engine::SqliteCloudBackend, false>;
using SqliteThreaded = Kind<engine::SqliteCloudBackend, true>;
using MemoryDeterministic = Kind<engine::MemoryCloudBackend, false>;
using MemoryThreaded = Kind<engine::MemoryCloudBackend, true>;

// One frame as a test sees it: the worker (if any) is done with what it was given, then a drain.
template <class B> void Frame(B& backend) {
    backend.WaitForWork();
    support::PumpMainThread();
}

// Runs frames until the task completes, then gives a copy of its result (or rethrows its failure).
template <class B, class T> T Await(B& backend, const engine::Task<T>& task, int maxFrames = 50) {
    for (int i = 0; i < maxFrames && !task.IsCompleted(); ++i)
        Frame(backend);
    EXPECT_TRUE(task.IsCompleted()) << "task still pending after " << maxFrames << " frames";
    if constexpr (std::is_void_v<T>) {
        task.Result();
    } else {
        return task.Result();
    }
}

// Frames until the task completes; -1 when it does not within maxFrames.
template <class B, class T> int FramesUntilDone(B& backend, const engine::Task<T>& task, int maxFrames = 50) {
    for (int i = 0; i < maxFrames; ++i) {
        if (task.IsCompleted())
            return i;
        Frame(backend);
    }
    return task.IsCompleted() ? maxFrames : -1;
}

template <class B> void SignIn(B& backend) {
    Await(backend, backend.InitializeServices());
    Await(backend, backend.SignInAnonymously());
}

// The failure message of a task that must fail with a CloudError.
template <class B, class T> std::string CloudFailure(B& backend, const engine::Task<T>& task) {
    try {
        Await(backend, task);
    } catch (const engine::CloudError& e) {
        return e.what();
    }
    ADD_FAILURE() << "the call did not fail with a CloudError";
    return {};
}

} // namespace cloudtest
