#include "platform/device/MainThread.h"

#include <atomic>

namespace engine {
namespace {

// Set during static initialisation, which runs on the thread that starts the process.
std::atomic<std::thread::id> g_mainThread{std::this_thread::get_id()};

}  // namespace

bool MainThread::IsCurrent() { return g_mainThread.load() == std::this_thread::get_id(); }

std::thread::id MainThread::Id() { return g_mainThread.load(); }

void MainThread::Adopt() { g_mainThread.store(std::this_thread::get_id()); }

}  // namespace engine
