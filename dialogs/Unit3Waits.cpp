#include "dialogs/Unit3Waits.h"

#include "dialogs/Unit3.h"
#include "link/Unit4.h"
#include "link/Unit5.h"
#include "platform/classlib/Exception.h"

namespace {

std::uint64_t passesMade = 0;

} // namespace

void AwaitModem(LinkNews news, WhileWaiting window)
{
    ++passesMade;
    if (news == LinkNews::Input) {
        ModemConnection->AwaitInput();
    } else {
        ModemConnection->AwaitOutputEmpty();
    }
    if (window == WhileWaiting::WindowRuns) {
        Application->ProcessMessages();
    }
}

void RaiseTimeoutOnceSpent(TDateTime start)
{
    if (ModemConnection->InputEnded() || Elapsed(start, ReplyTimeout)) {
        throw Exception("Timeout");
    }
}

void WaitForWriter(TDateTime start, WhileWaiting window)
{
    while (!ModemConnection->OutputEmpty()) {
        AwaitModem(LinkNews::OutputTaken, window);
        if (ModemConnection->DeviceGone()) {
            throw Exception("Timeout");
        }
        RaiseTimeoutOnceSpent(start);
    }
}

std::uint64_t WaitPassesMade()
{
    return passesMade;
}
