// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture_module_loader.h"
#include "file_descriptor.h"

#include <QString>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reasons, in English like the tool's other messages: the module is loaded before the
// application exists.
const char* const kCutShort = "the file is not whole (cut short?): it is not a loadable module";
const char* const kNoIdentity = "it does not say what it was built as";
// The first place takes the module's identity, the second the tool's own.
const char* const kOtherBuild = "it was built as \"%1\", this tool as \"%2\"";
const char* const kNoEntry = "its entry gives nothing";

void report(const std::filesystem::path& module, const QString& reason) {
    std::fprintf(stderr, "fauvelin-export: cannot load the picture module %s: %s\n", module.c_str(),
                 qPrintable(reason));
}

QString text(const char* reason) {
    return QString::fromLatin1(reason);
}

using Descriptor = FileDescriptor;

// Whether [offset, offset + length) lies inside a file of `size` bytes.
bool inside(std::uint64_t offset, std::uint64_t length, std::uint64_t size) {
    // Subtracting keeps the check right for offsets near 2^64, where offset + length would wrap
    // round to a small number. With size 100, offset 90 and length 20, 20 <= 10 fails, so the
    // range is outside.
    return offset <= size && length <= size - offset;
}

// Null means a table that is damaged or cannot be read; a count of 0 gives an empty table, which
// is no error.
template <typename Header>
std::optional<std::vector<Header>> readTable(int fd, std::uint64_t offset, std::uint64_t count,
                                             std::uint64_t entrySize, std::uint64_t size) {
    // The entries are read straight into an array of Header, so a file with another entry size
    // would be misread from its second entry on.
    if (count != 0 && entrySize != sizeof(Header))
        return std::nullopt;
    if (!inside(offset, count * sizeof(Header), size))
        return std::nullopt;
    std::vector<Header> table(count);
    const auto bytes = static_cast<ssize_t>(count * sizeof(Header));
    // A read that returns fewer bytes than asked counts as a failure, like an error.
    if (count != 0 &&
        ::pread(fd, table.data(), static_cast<size_t>(bytes), static_cast<off_t>(offset)) != bytes)
        return std::nullopt;
    return table;
}

// Whether the file holds the whole of what its ELF headers describe. A module cut short is
// mapped all the same, and reading its missing part ends the process with SIGBUS.
bool isWholeModule(const std::filesystem::path& module) {
    const Descriptor fd(::open(module.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat info {};
    // True here means only that this check has nothing to say: dlopen then meets the same file and
    // its message is the one reported.
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return true; // the loader says what is wrong
    const auto size = static_cast<std::uint64_t>(info.st_size);
    ElfW(Ehdr) header{};
    if (::pread(fd.get(), &header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
        std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return false;
    const auto segments =
        readTable<ElfW(Phdr)>(fd.get(), header.e_phoff, header.e_phnum, header.e_phentsize, size);
    const auto sections =
        readTable<ElfW(Shdr)>(fd.get(), header.e_shoff, header.e_shnum, header.e_shentsize, size);
    if (!segments || !sections)
        return false;
    // p_filesz, not p_memsz: the memory beyond the file's part of a segment is filled with zeros
    // and needs no bytes in the file.
    for (const auto& segment : *segments)
        if (segment.p_type == PT_LOAD && !inside(segment.p_offset, segment.p_filesz, size))
            return false;
    // A SHT_NOBITS section, such as .bss, has a size but takes no room in the file, so checking it
    // would refuse whole modules.
    for (const auto& section : *sections)
        if (section.sh_type != SHT_NOBITS && !inside(section.sh_offset, section.sh_size, size))
            return false;
    return true;
}

} // namespace

// The order of the steps matters: the file is measured before it is mapped, and the identity is
// compared before the entry is called or its table read.
const PictureModule* loadPictureModule() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // When the link could not be read, `self` is empty and this path serves only for the message
    // below.
    const std::filesystem::path module = self.parent_path() / FAUVELIN_PICTURE_MODULE;
    if (error) {
        report(module, QString::fromStdString(error.message()));
        return nullptr;
    }
    if (!isWholeModule(module)) {
        report(module, text(kCutShort));
        return nullptr;
    }
    // RTLD_NOW resolves the module's functions here, so a missing one is reported as a load
    // failure instead of ending the process at its first call.
    void* const handle = ::dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        report(module, QString::fromLocal8Bit(::dlerror()));
        return nullptr;
    }
    using Identity = const char* (*)();
    const auto identity = reinterpret_cast<Identity>(::dlsym(handle, kPictureModuleIdentitySymbol));
    const char* const built = identity != nullptr ? identity() : nullptr;
    if (built == nullptr) {
        report(module, text(kNoIdentity));
        return nullptr;
    }
    // Computed from the structure sizes this tool was compiled with, so a differing layout shows
    // up as a differing string.
    const std::string expected = pictureModuleIdentity();
    if (expected != built) {
        report(module,
               text(kOtherBuild).arg(QString::fromUtf8(built), QString::fromStdString(expected)));
        return nullptr;
    }
    using Entry = const PictureModule* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(handle, kPictureModuleSymbol));
    const PictureModule* const pictures = entry != nullptr ? entry() : nullptr;
    if (pictures == nullptr || pictures->makeApplication == nullptr || pictures->draw == nullptr ||
        pictures->prepare == nullptr) {
        // dlerror describes the failed lookup only when the symbol is missing; an entry that was
        // found but gave an incomplete table leaves no such error.
        report(module, entry == nullptr ? QString::fromLocal8Bit(::dlerror()) : text(kNoEntry));
        return nullptr;
    }
    // The table lies inside the module, so the pointer holds because the handle is never closed.
    return pictures;
}
