#pragma once
// Work on [0, n) cut into consecutive chunks, one per core: the calling
// thread takes the first, the others their own threads. Each chunk writes
// only what its range owns, so the result is the same however the chunks
// run. With one core, or too little work to share, the calling thread does
// it all. The threads never see the Progress: the caller's thread alone
// talks to the Ui.
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kvt {

// Threads the machine offers to a chunked piece of work; at least 1.
std::size_t WorkThreads();

// Runs work(begin, end) over [0, n) in chunks of at least `min_chunk`
// items, and returns once every chunk is done: one round of a pool of its
// own. An exception of any chunk is thrown again here, after every thread
// has been joined.
void ForEachChunk(std::size_t n, std::size_t min_chunk, const std::function<void(std::size_t, std::size_t)>& work);

// ForEachChunk for work that comes again and again, as the windows of one
// file: the threads are started at the first call that shares its work and
// wait for the next between calls, instead of being started for each. They
// are stopped and joined when the object goes. Used from one thread at a
// time.
class ChunkPool {
 public:
  ChunkPool() = default;
  ChunkPool(const ChunkPool&) = delete;
  ChunkPool& operator=(const ChunkPool&) = delete;
  ~ChunkPool();

  void ForEachChunk(std::size_t n, std::size_t min_chunk, const std::function<void(std::size_t, std::size_t)>& work);

 private:
  void Serve(std::size_t chunk);

  std::mutex mutex_;
  std::condition_variable start_;     // a new round of chunks, or the stop
  std::condition_variable done_;      // the last chunk of the threads is done
  std::vector<std::thread> threads_;  // thread i takes chunk i + 1
  const std::function<void(std::size_t)>* job_ = nullptr;
  std::size_t round_ = 0;
  std::size_t chunks_ = 0;
  std::size_t running_ = 0;  // chunks of this round still on the threads
  bool stop_ = false;
  bool started_ = false;  // the threads were started, as many as could be
};

// One piece of work on a thread of its own while the caller goes on, such
// as parsing the next window of records while the last is handed on. With
// one core, or no thread to be had, it runs at Start. A task still running
// is joined when the object goes.
class SideTask {
 public:
  SideTask() = default;
  SideTask(const SideTask&) = delete;
  SideTask& operator=(const SideTask&) = delete;
  ~SideTask();

  // At most one at a time: Wait before the next.
  void Start(std::function<void()> work);
  // Returns once the work is done; its exception is thrown again here.
  void Wait();

 private:
  std::thread thread_;
  std::exception_ptr error_;
};

}  // namespace kvt
