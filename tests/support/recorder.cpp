// orvik-test-recorder: proves which file was started and with what arguments.
// Writes "<its own path>.ran": its resolved path, argv[0] and each argument,
// each ended by a NUL byte. The record appears at once (rename), never half
// written.

#include <cstdio>
#include <string>

#include <unistd.h>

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

    const std::string target = path + ".ran";
    const std::string partial = target + ".part";
    std::FILE *out = std::fopen(partial.c_str(), "wb");
    if (!out)
        return 1;
    const bool written = std::fwrite(record.data(), 1, record.size(), out) == record.size();
    if (std::fclose(out) != 0 || !written)
        return 1;
    return std::rename(partial.c_str(), target.c_str()) == 0 ? 0 : 1;
}
