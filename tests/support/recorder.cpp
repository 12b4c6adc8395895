// orvik-test-recorder: proves which file was started and with what arguments.
// Writes "<its own path>.ran": its resolved path, argv[0] and each argument,
// each ended by a NUL byte. The record appears at once (rename), never half
// written. Beside it, written first, "<its own path>.fds": one line per open
// descriptor it was given, "number target".

#include <cstdio>
#include <cstdlib>
#include <string>

#include <dirent.h>
#include <unistd.h>

namespace {

// The descriptors this process was started with, and what each leads to.
std::string openDescriptors()
{
    std::string list;
    DIR *folder = opendir("/proc/self/fd");
    if (!folder)
        return "unreadable\n";
    const int own = dirfd(folder);
    while (const dirent *entry = readdir(folder)) {
        if (entry->d_name[0] == '.' || std::atoi(entry->d_name) == own)
            continue;
        char target[4096];
        const std::string link = std::string("/proc/self/fd/") + entry->d_name;
        const ssize_t size = readlink(link.c_str(), target, sizeof target - 1);
        list += std::string(entry->d_name) + ' ' + std::string(target, size > 0 ? size_t(size) : 0) + '\n';
    }
    closedir(folder);
    return list;
}

bool writeFile(const std::string &path, const std::string &bytes)
{
    const std::string partial = path + ".part";
    std::FILE *out = std::fopen(partial.c_str(), "wb");
    if (!out)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (std::fclose(out) != 0 || !written)
        return false;
    return std::rename(partial.c_str(), path.c_str()) == 0;
}

}  // namespace

int main(int argc, char *argv[])
{
    char self[4096];
    const ssize_t size = readlink("/proc/self/exe", self, sizeof self);
    if (size <= 0 || size == static_cast<ssize_t>(sizeof self))
        return 1;
    const std::string path(self, static_cast<size_t>(size));

    std::string record = path + '\0';
    for (int i = 0; i < argc; ++i)
        record += std::string(argv[i]) + '\0';

    // Listed before anything of ours is opened.
    const std::string descriptors = openDescriptors();
    return writeFile(path + ".fds", descriptors) && writeFile(path + ".ran", record) ? 0 : 1;
}
