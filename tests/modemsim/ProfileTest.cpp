/*
 * Checks the commands that set, store, list and restore the modem's profiles. Each test sends
 * command lines through the fixture's client, then compares both the answer and the modem's state,
 * so that a setting that is acknowledged but not applied is noticed. Several answers depend on the
 * order of effects: the echo follows the setting in force when the line arrives, the result code
 * the one in force when the line ends.
 */
#include "tests/modemsim/ModemFixture.h"

namespace {

using modemsim::Profile;

class ProfileTest : public ModemFixture {};

// Shared by the active profile and stored profile 0 of the default modem. Profile 1 is written out
// in the listing because its S00 is 002.
const std::string FactoryRegisters =
    "S00:000 S01:000 S02:043 S03:013 S04:010 S05:008 S06:002 S07:050 S08:002 S09:006 S10:014 "
    "S11:095 S12:050";

TEST_F(ProfileTest, ListingOfTheDefaultModem)
{
    ExpectAnswer("AT&V0", "AT&V0\r"
                          "ACTIVE PROFILE:\r\n"
                          "E1 L1 M1 Q0 V1 W0 X4 Y0 %B0 \\P1 &B2 &C1 &D2 &G0 &K3 &S1 " +
                              FactoryRegisters +
                              "\r\n"
                              "\r\n"
                              "STORED PROFILE 0:\r\n"
                              "E1 L1 M1 Q0 V1 W0 X4 Y0 %B0 \\P1 &B2 &C1 &D2 &G0 &K3 &S1 " +
                              FactoryRegisters +
                              "\r\n"
                              "\r\n"
                              "STORED PROFILE 1:\r\n"
                              "E0 L1 M1 Q0 V1 W2 X2 Y0 %B3 \\P3 &B0 &C0 &D0 &G0 &K0 &S0 S00:002 S01:000 S02:043 "
                              "S03:013 S04:010 S05:008 S06:002 S07:050 S08:002 S09:006 S10:014 S11:095 S12:050\r\n" +
                              Ok);
    // ExpectAnswer stops at the expected size, so only this notices a listing that goes on after
    // its OK.
    ExpectSilence();
}

// The line the setup program builds from a profile page, every setting away from the
// default, then stored as profile 1 and read back through the listing.
TEST_F(ProfileTest, ProfileLineSetsTheActiveProfileAndAmpersandWStoresIt)
{
    const modemsim::State before = modem.GetState();
    // The line arrives with echo on and is echoed in full, but its own V0 already applies to the
    // result, which is 0 and a CR instead of OK.
    ExpectAnswer("ATE0V0W1X3%B7\\P7&B0&C0&D0&K0&S0", "ATE0V0W1X3%B7\\P7&B0&C0&D0&K0&S0\r0\r");

    // Starting from the earlier profile also checks that the settings and registers the line does
    // not name stay as they were.
    Profile expected = before.active;
    expected.echo = 0;
    expected.verbose = 0;
    expected.connectReport = 1;
    expected.extendedResult = 3;
    expected.bundle = 7;
    expected.protocol = 7;
    expected.blockControl = 0;
    expected.dcd = 0;
    expected.dtr = 0;
    expected.flowControl = 0;
    expected.dsr = 0;
    EXPECT_EQ(modem.GetState().active, expected);

    ExpectAnswer("AT&W1", "0\r");
    // V1 takes effect in time for a verbose OK, while E1 comes too late for an echo of this line.
    ExpectAnswer("ATV1E1", Ok);
    modemsim::State after = modem.GetState();
    // The active profile has since gone back to V1 and E1, so this also shows that &W1 stored a
    // copy of the settings.
    EXPECT_EQ(after.stored[1], expected);
    EXPECT_EQ(after.stored[0], before.stored[0]);

    client->SendLine("AT&V0");
    // Reads up to the final OK instead of a fixed size, so that a wrong listing is read whole and
    // can be printed on failure.
    const std::string listed = client->ReadUntil(Ok);
    EXPECT_NE(listed.find("STORED PROFILE 1:\r\n"
                          "E0 L1 M1 Q0 V0 W1 X3 Y0 %B7 \\P7 &B0 &C0 &D0 &G0 &K0 &S0 " +
                          FactoryRegisters + "\r\n"),
              std::string::npos)
        << listed;
}

TEST_F(ProfileTest, AmpersandW0StoresProfileZero)
{
    // Commands in a line run from left to right, so &W0 already stores the X1 set before it.
    ExpectAnswer("ATX1&W0", "ATX1&W0\r" + Ok);
    modemsim::State state = modem.GetState();
    EXPECT_EQ(state.stored[0], state.active);
    EXPECT_EQ(state.stored[0].extendedResult, 1);
    EXPECT_EQ(state.stored[1], modemsim::DefaultState().stored[1]);
}

// A page with nothing chosen sends W-1: the settings before it take effect, the line is
// refused there, in the form the line itself has just switched to.
TEST_F(ProfileTest, RefusedSettingEndsTheLineWhereItStands)
{
    ExpectAnswer("ATE0V0W-1X0%B-1\\P-1&B0&C1&D2&K3&S1", "ATE0V0W-1X0%B-1\\P-1&B0&C1&D2&K3&S1\r4\r");
    Profile active = modem.GetState().active;
    EXPECT_EQ(active.echo, 0);
    EXPECT_EQ(active.verbose, 0);
    EXPECT_EQ(active.connectReport, 0);
    // X0 stands behind the refused W-1; had the line gone on, this would be 0.
    EXPECT_EQ(active.extendedResult, 4);
    EXPECT_EQ(active.dsr, 1);
}

TEST_F(ProfileTest, FactorySettingsRestoreTheActiveProfileOnly)
{
    ExpectAnswer("ATE0V0X2&K0", "ATE0V0X2&K0\r0\r");
    // No echo comes before the OK because echo was still off when the line arrived.
    ExpectAnswer("AT&F0", Ok); // the factory profile answers verbosely, without echo
    modemsim::State state = modem.GetState();
    EXPECT_EQ(state.active, Profile{});
    EXPECT_EQ(state.stored, modemsim::DefaultState().stored);
    EXPECT_EQ(state.msn, modemsim::DefaultState().msn);
}

TEST_F(ProfileTest, HighestValueOfEachSettingIsTakenTheNextIsRefused)
{
    // Each row first sets numeric codes without echo, so ATE1 and ATV1 do not change how the next
    // row is answered. ATV1 alone gets a verbose OK, since it switches the form of its own result.
    // For the others 0 means taken and 4 refused: %B7 gives 0, %B8 gives 4.
    ExpectAnswers({
        {Framing::Numeric, "ATE1", "0\r"},  {Framing::Numeric, "ATE2", "4\r"},   {Framing::Numeric, "ATV1", Ok},
        {Framing::Numeric, "ATV2", "4\r"},  {Framing::Numeric, "ATW2", "0\r"},   {Framing::Numeric, "ATW3", "4\r"},
        {Framing::Numeric, "ATX4", "0\r"},  {Framing::Numeric, "ATX5", "4\r"},   {Framing::Numeric, "AT%B7", "0\r"},
        {Framing::Numeric, "AT%B8", "4\r"}, {Framing::Numeric, "AT\\P7", "0\r"}, {Framing::Numeric, "AT\\P8", "4\r"},
        {Framing::Numeric, "AT&B2", "0\r"}, {Framing::Numeric, "AT&B3", "4\r"},  {Framing::Numeric, "AT&C1", "0\r"},
        {Framing::Numeric, "AT&C2", "4\r"}, {Framing::Numeric, "AT&D3", "0\r"},  {Framing::Numeric, "AT&D4", "4\r"},
        {Framing::Numeric, "AT&K4", "0\r"}, {Framing::Numeric, "AT&K5", "4\r"},  {Framing::Numeric, "AT&S1", "0\r"},
        {Framing::Numeric, "AT&S2", "4\r"},
    });
}

} // namespace
