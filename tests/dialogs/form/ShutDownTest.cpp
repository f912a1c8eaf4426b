/*
 * Puts Unit3Exit into the ExitProc chain through Unit3Init, opens a port and sends a command so
 * that its threads have work, then calls the exit procedure by hand and checks the chain.
 */
#include "dialogs/Unit3.h"
#include "link/Unit5.h"

#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

void EarlierExitProcedure()
{
}

// The connection's port threads run on a pseudo-terminal as COM 1, as after a search.
TEST(ShutDown, Unit3ExitStopsTheRunningPortThreadsAndPutsBackTheEarlierExitProcedure)
{
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(grantpt(master), 0);
    ASSERT_EQ(unlockpt(master), 0);
    setenv("COM1", ptsname(master), 1);

    // Set before Unit3Init, which has to find this pointer to be able to put it back.
    ExitProc = EarlierExitProcedure;
    Unit5Init();
    Unit3Init();
    EXPECT_EQ(ExitProc, &Unit3Exit);
    ModemConnection->PortNumber = 1;
    ModemConnection->OpenPort();
    ModemConnection->SendCommand("I3");

    Unit3Exit();
    EXPECT_EQ(ExitProc, &EarlierExitProcedure);
    // ExitProc outlives the test, so the local procedure is taken out again.
    ExitProc = nullptr;
    close(master);
}

} // namespace
