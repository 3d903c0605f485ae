#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// One worker thread running jobs in the order they were posted.
// The destructor lets the queued jobs finish, then joins. Jobs must not throw.
class CloudWorker {
  public:
    using Job = std::function<void()>;

    CloudWorker();
    CloudWorker(const CloudWorker&) = delete;
    CloudWorker& operator=(const CloudWorker&) = delete;
    ~CloudWorker();

    void Post(Job job);
    // Blocks until every job posted so far has run.
    void WaitIdle();

  private:
    void Loop();

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _idle;
    std::deque<Job> _jobs;
    bool _busy = false;
    bool _stopping = false;
    std::thread _thread;
};

} // namespace engine
