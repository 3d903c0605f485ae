#include "engine/sdk/cloud/CloudWorker.h"

namespace engine {

CloudWorker::CloudWorker() : _thread([this] { Loop(); }) {}

CloudWorker::~CloudWorker() {
    {
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
}

void CloudWorker::Post(Job job) {
    {
        std::lock_guard lock(_mutex);
        _jobs.push_back(std::move(job));
    }
    _wake.notify_one();
}

void CloudWorker::WaitIdle() {
    std::unique_lock lock(_mutex);
    _idle.wait(lock, [this] { return _jobs.empty() && !_busy; });
}

void CloudWorker::Loop() {
    std::unique_lock lock(_mutex);
    for (;;) {
        _wake.wait(lock, [this] { return _stopping || !_jobs.empty(); });
        // Stopping still runs what is queued: a save already asked for must land.
        if (_jobs.empty())
            return;
        Job job = std::move(_jobs.front());
        _jobs.pop_front();
        _busy = true;
        lock.unlock();
        job();
        job = nullptr;
        lock.lock();
        _busy = false;
        if (_jobs.empty())
            _idle.notify_all();
    }
}

} // namespace engine
