// Starts the quiz and the minimal Qt program in turn, many times, and measures each start
// up to its first painted frame, and the peak resident memory of each process.
//   start_bench QUIZ MINIMAL [STARTS]

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double milliseconds;
    double peakMiB;
};

Start startOnce(const char* program)
{
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        std::exit(2);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    char* argv[] = {const_cast<char*>(program), nullptr};

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
        std::perror(program);
        std::exit(2);
    }
    close(out[1]);
    char byte = 0;
    const bool painted = read(out[0], &byte, 1) == 1;
    const auto firstFrame = std::chrono::steady_clock::now();
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!painted || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not paint its first frame and end cleanly\n", program);
        std::exit(2);
    }
    return {std::chrono::duration<double, std::milli>(firstFrame - started).count(), usage.ru_maxrss / 1024.0};
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s QUIZ MINIMAL [STARTS]\n", argv[0]);
        return 2;
    }
    const int starts = argc > 3 ? std::atoi(argv[3]) : 30;
    for (int i = 0; i < 3; ++i) {  // warm the file cache and the X server
        startOnce(argv[1]);
        startOnce(argv[2]);
    }
    std::vector<double> quizTime, quizPeak, minimalTime, minimalPeak;
    for (int i = 0; i < starts; ++i) {
        const Start q = startOnce(argv[1]);
        const Start m = startOnce(argv[2]);
        quizTime.push_back(q.milliseconds);
        quizPeak.push_back(q.peakMiB);
        minimalTime.push_back(m.milliseconds);
        minimalPeak.push_back(m.peakMiB);
    }
    const double qt = median(quizTime), mt = median(minimalTime), qp = median(quizPeak), mp = median(minimalPeak);
    std::printf("Start to first painted frame, median of %d starts: quiz %.1f ms, minimal Qt program %.1f ms, "
                "ratio %.3f (target: at most 1.15)\n",
                starts, qt, mt, qt / mt);
    std::printf("Peak resident memory, median: quiz %.1f MiB, minimal Qt program %.1f MiB, %.1f MiB more "
                "(target: at most 16 MiB)\n",
                qp, mp, qp - mp);
    return 0;
}
