// The first process of an emulated machine: runs each line of /jobs, says how it ended, and powers off.
// A line is a name, then NAME=VALUE settings for its environment, then a program and its arguments, all
// separated by single spaces. The host reads what is printed on the serial console.
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mount.h>
#include <sys/reboot.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

enum { most_words = 64 };

// The kernel starts init with no console when the archive has no /dev/console, as this one has none. The
// archive's own root is writable memory, so /tmp needs no file system of its own, and the programs that the
// archive holds under /tmp, from a checkout there, stay in sight.
static void openConsole(void) {
    mkdir("/dev", 0755);
    mount("devtmpfs", "/dev", "devtmpfs", 0, NULL);
    mkdir("/proc", 0755);
    mount("proc", "/proc", "proc", 0, NULL);
    mkdir("/tmp", 01777);
    const int console = open("/dev/console", O_RDWR);
    for (int fd = 0; fd < 3; ++fd) dup2(console, fd);
    if (console > 2) close(console);
}

// Splits `line` in place; returns the number of words.
static int split(char* line, char** words) {
    int count = 0;
    for (char* word = strtok(line, " \n"); word && count < most_words; word = strtok(NULL, " \n")) {
        words[count++] = word;
    }
    words[count] = NULL;
    return count;
}

static void run(char* line) {
    char* words[most_words + 1];
    const int count = split(line, words);
    if (count < 2) return;
    const char* name = words[0];
    int first = 1;
    while (first < count && strchr(words[first], '=') && words[first][0] != '/') ++first;
    printf("==== job %s\n", name);
    if (first == count || access(words[first], X_OK) != 0) {
        printf("This machine has no program %s: the host did not put it on its CD.\n",
               first == count ? "(the line names none)" : words[first]);
        printf("\n==== job %s exit 127\n", name);
        fflush(stdout);
        return;
    }
    fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        for (int i = 1; i < first; ++i) putenv(words[i]);
        execv(words[first], &words[first]);
        perror(words[first]);
        _exit(127);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (WIFSIGNALED(status)) printf("\n%s was stopped by %s.\n", words[first], strsignal(WTERMSIG(status)));
    printf("\n==== job %s exit %d\n", name, code);
    fflush(stdout);
}

int main(void) {
    openConsole();
    setenv("PATH", "/bin", 1);
    // The dynamic loader saves registers with XSAVEC when it binds a symbol lazily, and Bochs 2.7 laid out
    // that image wrongly. Binding every symbol at the start keeps a run sound on an emulator with that fault.
    setenv("LD_BIND_NOW", "1", 1);
    setenv("GTEST_COLOR", "no", 1);
    printf("==== machine up\n");
    fflush(stdout);
    FILE* jobs = fopen("/jobs", "r");
    char line[4096];
    while (jobs && fgets(line, sizeof line, jobs)) run(line);
    printf("==== machine done\n");
    fflush(stdout);
    // Else the kernel's last words can land in the middle of the line.
    tcdrain(STDOUT_FILENO);
    sync();
    reboot(RB_POWER_OFF);
    return 0;
}
