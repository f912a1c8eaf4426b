// Opens the given port three times in a row the way the setup program does, each time in
// exclusive mode, as a user without CAP_SYS_ADMIN (nobody, when started as root). Exit
// status 0: every open succeeded; 20 + n: open number n was refused.

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    if (argc != 2) {
        return 2;
    }
    constexpr uid_t Nobody = 65534;
    if (geteuid() == 0 && (setgid(Nobody) != 0 || setuid(Nobody) != 0)) {
        return 10;
    }
    for (int attempt = 0; attempt < 3; ++attempt) {
        int fd = open(argv[1], O_RDWR | O_NOCTTY | O_NONBLOCK);
        if (fd < 0) {
            return 20 + attempt;
        }
        if (ioctl(fd, TIOCEXCL) != 0) {
            return 30;
        }
        // Long enough for the modem to have looked at the line while the port was open.
        usleep(100000);
        close(fd);
    }
    return 0;
}
