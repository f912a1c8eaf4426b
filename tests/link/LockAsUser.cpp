// A process of its own that takes the lock of a device as the user nobody, as the program
// does when an ordinary user runs it, and prints the PID of the lock's live holder (0 when
// it took the lock). Arguments: the lock folder and the device's path. Ends with 2 when it
// cannot become that user.

#include "platform/os2/UucpLock.h"

#include <cstdio>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    const passwd* nobody = getpwnam("nobody");
    if (argc != 3 || nobody == nullptr || setgroups(0, nullptr) != 0 || setgid(nobody->pw_gid) != 0 ||
        setuid(nobody->pw_uid) != 0 || geteuid() == 0) {
        return 2;
    }
    const UucpLockAttempt attempt = TakeUucpLock(argv[1], argv[2]);
    std::printf("%d\n", static_cast<int>(attempt.Holder));
    return 0;
}
