#pragma once

#include "dialogs/Unit2ProfileTokens.h"
#include "dialogs/Unit2ReplyParse.h"
#include "platform/classlib/StringList.h"

#include <array>

// What the "&V0" listing says of the two stored profiles: page p gets the settings line
// after the listing's p-th header, counted from 0, whatever number the header carries.
struct StoredProfilesReply : ReplyParse {
    std::array<ProfileSettings, ProfilePages> Pages;
};

// A value that is no digit ends the parse at its line: the settings before it on that line,
// and those of an earlier profile, are kept.
StoredProfilesReply ParseStoredProfilesReply(const TStrings& reply);
