#include "io/chunked_work.h"

#include <algorithm>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace kvt {

namespace {

// Beyond this the chunks of one window get too small to pay for a thread.
constexpr std::size_t kMaxThreads = 8;

}  // namespace

std::size_t WorkThreads() {
  const unsigned cores = std::thread::hardware_concurrency();
  return std::clamp<std::size_t>(cores, 1, kMaxThreads);
}

void ForEachChunk(std::size_t n, std::size_t min_chunk, const std::function<void(std::size_t, std::size_t)>& work) {
  ChunkPool().ForEachChunk(n, min_chunk, work);
}

ChunkPool::~ChunkPool() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  start_.notify_all();
  for (std::thread& thread : threads_) thread.join();
}

void ChunkPool::Serve(std::size_t chunk) {
  std::size_t seen = 0;
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    start_.wait(lock, [&] { return stop_ || round_ != seen; });
    if (stop_) return;
    seen = round_;
    if (chunk >= chunks_) continue;
    const std::function<void(std::size_t)>& job = *job_;
    lock.unlock();
    job(chunk);
    lock.lock();
    if (--running_ == 0) done_.notify_one();
  }
}

void ChunkPool::ForEachChunk(std::size_t n, std::size_t min_chunk,
                             const std::function<void(std::size_t, std::size_t)>& work) {
  if (n == 0) return;
  std::size_t chunks = std::min(WorkThreads(), std::max<std::size_t>(1, n / std::max<std::size_t>(1, min_chunk)));
  if (chunks > 1 && !started_) {
    // Once: a thread started later would take a round it never met.
    started_ = true;
    try {
      while (threads_.size() + 1 < WorkThreads()) {
        const std::size_t chunk = threads_.size() + 1;
        threads_.emplace_back([this, chunk] { Serve(chunk); });
      }
    } catch (const std::system_error&) {
      // No more threads to be had.
    }
  }
  // In every round as many chunks as there are threads to take them.
  if (started_) chunks = std::min(chunks, threads_.size() + 1);
  if (chunks <= 1) {
    work(0, n);
    return;
  }
  const std::size_t size = (n + chunks - 1) / chunks;
  std::vector<std::exception_ptr> errors(chunks);
  const std::function<void(std::size_t)> job = [&](std::size_t c) {
    try {
      const std::size_t begin = std::min(n, c * size);
      work(begin, std::min(n, begin + size));
    } catch (...) {
      errors[c] = std::current_exception();
    }
  };
  {
    std::lock_guard<std::mutex> lock(mutex_);
    job_ = &job;
    chunks_ = chunks;
    running_ = chunks - 1;
    ++round_;
  }
  start_.notify_all();
  job(0);
  {
    std::unique_lock<std::mutex> lock(mutex_);
    done_.wait(lock, [&] { return running_ == 0; });
    job_ = nullptr;
  }
  for (const std::exception_ptr& error : errors)
    if (error) std::rethrow_exception(error);
}

SideTask::~SideTask() {
  if (thread_.joinable()) thread_.join();
}

void SideTask::Start(std::function<void()> work) {
  auto run = [this, work = std::move(work)] {
    try {
      work();
    } catch (...) {
      error_ = std::current_exception();
    }
  };
  if (WorkThreads() > 1) {
    try {
      thread_ = std::thread(run);
      return;
    } catch (const std::system_error&) {
      // No thread to be had: the work runs here.
    }
  }
  run();
}

void SideTask::Wait() {
  if (thread_.joinable()) thread_.join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
}

}  // namespace kvt
