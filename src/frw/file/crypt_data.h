#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

/// A file of `CryptData`, closed when it goes.
struct CFILE {
    std::unique_ptr<FILE, int (*)(FILE*)> file{nullptr, std::fclose};
    long size = -1;
};

/// Enciphers single records of a stdio file, under the same key as the file manager would.
class CryptData {
public:
    static void create();
    static CryptData* getInstance();
    static void destroy();

    /// Rounds up to whole cipher blocks.
    static int getAdjustSize(int length);

    /// Each keeps the passphrase for the reads and writes that follow. Null when the file cannot
    /// be opened; without a path there is no file.
    std::unique_ptr<CFILE> open(const char* path, const char* mode, std::string_view passphrase);
    std::unique_ptr<CFILE> open(std::string_view passphrase);
    void close(std::unique_ptr<CFILE>) {}

    /// One record, padded to whole blocks. Each answers 1, or 0 when it failed.
    int write(const void* source, int length, FILE* file) const;
    int read(void* destination, int length, FILE* file) const;
    int write(const void* source, int length, CFILE& to) const {
        return write(source, length, to.file.get());
    }
    int read(void* destination, int length, CFILE& from) const {
        return read(destination, length, from.file.get());
    }

    static std::string cryptData(std::string_view bytes, std::string_view passphrase);
    static std::string decryptData(std::string_view bytes, std::string_view passphrase);

private:
    std::string passphrase_;
};
