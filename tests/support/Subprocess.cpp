/*
 * Starts a program with posix_spawn, waits for it to end and hands back its exit code and both
 * output streams. The child writes to two files in a fresh temporary directory, which are read
 * after it has been reaped and then deleted with the directory. A failed start is told in the
 * result rather than thrown.
 */
#include "tests/support/Subprocess.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace support {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// An entry without '=' is its own name: find gives npos, and substr then takes the whole string.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

std::string ProcessResult::LastErrorLine() const {
  std::istringstream lines(err);
  std::string line;
  std::string last;
  while (std::getline(lines, line)) {
    if (!line.empty()) last = line;
  }
  return last;
}

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& args,
                         const std::vector<std::string>& extraEnvironment) {
  ProcessResult result;
  // Output goes to files rather than pipes, so a chatty child can never block on a full pipe.
  char pattern[] = "/tmp/brumo-proc-XXXXXX";
  // The result still holds exitCode -1 here, with err empty.
  if (!::mkdtemp(pattern)) return result;
  const std::filesystem::path dir(pattern);
  const std::string outFile = (dir / "out").string();
  const std::string errFile = (dir / "err").string();

  std::vector<std::string> env;
  for (char** e = environ; e && *e; ++e) {
    std::string entry(*e);
    bool replaced = false;
    for (const std::string& extra : extraEnvironment) replaced = replaced || NameOf(extra) == NameOf(entry);
    if (!replaced) env.push_back(entry);
  }
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());

  std::vector<std::string> argvStrings{program};
  argvStrings.insert(argvStrings.end(), args.begin(), args.end());
  // The pointers lead into argvStrings and env, so both must be complete first: a vector that
  // grows may move its strings. The closing null ends each list.
  std::vector<char*> argv;
  for (std::string& a : argvStrings) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = 0;
  // posix_spawn does not search PATH, and it returns its error number instead of setting errno.
  const int spawned = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned == 0) {
    int status = 0;
    // A signal handled in this process can interrupt the wait; without the retry the child would
    // be left unreaped and its status unread.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    // A child killed by SIGSEGV (11) gives 139.
    if (WIFSIGNALED(status)) result.exitCode = 128 + WTERMSIG(status);
    result.out = ReadAll(outFile);
    result.err = ReadAll(errFile);
  } else {
    result.err = "could not start " + program;
  }
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  return result;
}

}  // namespace support
