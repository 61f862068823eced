#pragma once
// TvnWork_Thread: one piece of pure work (copying, reading, compressing: nothing of the window) run on a thread of
// its own, so that the window goes on answering while it runs. What the work shows on the way (through the post it
// is given) and its end come back to the window's thread through queued calls, in the order they were made, each inside the error
// boundary. The end is told once, with the error that left the work, if any. Freeing the object waits for the work
// (tell it to stop first) and drops whatever was not yet delivered; it may be freed from its own end.

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <thread>

class TvnWork_Thread
{
public:
    using TOn_End = std::function<void(std::exception_ptr xcError)>;
    // Runs a showing on the window's thread, after what was posted before it.
    using TPost = std::function<void(std::function<void()> xcShow)>;
    // Starts the work at once; the context names the work in the error boundary.
    TvnWork_Thread(std::function<void(const TPost& xcPost)> xcWork, TOn_End xcOn_End, const QString& xcContext);
    ~TvnWork_Thread();
    TvnWork_Thread(const TvnWork_Thread&) = delete;
    // Waits for the work to end, for a caller that needs its result now; its end is still told, from the event loop.
    void P_Wait();
    TvnWork_Thread& operator=(const TvnWork_Thread&) = delete;

private:
    struct TShared;
    // Runs the call on the window's thread later, while the shared part still lives.
    static void P_Queue(const std::weak_ptr<TShared>& xcShared, std::function<void(TShared&)> xcCall);

    std::shared_ptr<TShared> fShared;
    std::thread fThread;
};
