/*
 * Starts and joins one std::thread per object. Terminate only sets a flag, so WaitFor blocks until
 * Execute returns.
 */
#include "platform/classlib/Thread.h"

TThread::TThread(bool CreateSuspended) : createSuspended_(CreateSuspended)
{
}

TThread::~TThread()
{
    StopAndWait();
}

void TThread::AfterConstruction()
{
    if (!createSuspended_) {
        Resume();
    }
}

void TThread::Resume()
{
    const std::lock_guard guard(lifecycle_);
    if (started_) {
        return;
    }
    started_ = true;
    thread_ = std::thread([this] { Execute(); });
}

void TThread::Terminate()
{
    terminated_.store(true);
}

void TThread::WaitFor()
{
    const std::lock_guard guard(lifecycle_);
    // False before Resume and after an earlier join, so the base destructor's repeated StopAndWait
    // passes.
    if (thread_.joinable()) {
        thread_.join();
    }
}

void TThread::StopAndWait()
{
    Terminate();
    WaitFor();
}
