#pragma once

#include <string>
#include <vector>

// What the read of the simulated modem in its default state must give, once the search has
// put the modem to its factory settings ("&F0" resets the active profile, not the stored
// ones).

// The 37 queries after the read's "ATE1V1", each as the modem receives it, without its CR.
std::vector<std::string> ReadQueries();

// The communication log after that read: every line of every reply, in order.
std::vector<std::string> DefaultReadLog();
