// Preloaded into the game, this turns one folder read-only from a given moment on, as a filesystem that the system
// remounts read-only after an error does: from then on every write to a file below it fails with EROFS, through
// descriptors that were opened earlier too, and so do making, renaming and removing files there. Reading goes on.
//
//   READ_ONLY_FOLDER=/abs/folder READ_ONLY_WHEN=/abs/flag LD_PRELOAD=libread-only-folder.so game ...
//
// The folder is read-only for as long as the flag file exists; the flag should lie outside it.

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/uio.h>
#include <unistd.h>

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

// Unset and empty variables both give null, so callers need a single test.
const char* Setting(const char* name) {
    const char* value = std::getenv(name);
    return value && *value ? value : nullptr;
}

/// The same function further down the search order, normally the C library's.
template <class Function>
Function* Next(Function*, const char* name) {
    // The unnamed first parameter only supplies the type, so the pointer found gets the signature
    // of the wrapper it stands behind. The sizes must agree because the pointer is copied byte by
    // byte below.
    static_assert(sizeof(void*) == sizeof(Function*));
    // RTLD_NEXT starts the search after this library. A plain lookup could find the wrapper
    // itself, which would then call itself without end.
    void* found = dlsym(RTLD_NEXT, name);
    // Without the real function a wrapper has nothing to forward to, so the process ends here with
    // the name on stderr.
    if (!found) {
        std::fprintf(stderr, "read-only-folder: no %s below this library\n", name);
        std::abort();
    }
    Function* function = nullptr;
    // Copying the bytes avoids a cast from an object pointer to a function pointer, which C++ does
    // not promise to support.
    std::memcpy(&function, &found, sizeof found);
    return function;
}

/// Looked up once for each function.
#define NEXT(name)                                                                                                     \
    ([] {                                                                                                              \
        static auto* const next = Next(&name, #name);                                                                  \
        return next;                                                                                                   \
    }())

// Asks the filesystem anew at each call, so the flag can be made and removed while the game runs.
// With READ_ONLY_WHEN unset the folder stays writable.
bool IsReadOnlyNow() {
    const char* flag = Setting("READ_ONLY_WHEN");
    struct stat status{};
    return flag && stat(flag, &status) == 0;
}

// Compares text and then demands a boundary: for the folder "/a/b", "/a/b" and "/a/b/c" match, but
// "/a/bc" does not, as its next character is "c". The setting must therefore not end in a slash.
bool IsBelowFolder(const std::string& path) {
    const char* folder = Setting("READ_ONLY_FOLDER");
    if (!folder) {
        return false;
    }
    const std::size_t length = std::strlen(folder);
    return path.compare(0, length, folder) == 0 && (path.size() == length || path[length] == '/');
}

// readlink writes no closing zero, so the length it returns bounds the string. A failure gives an
// empty string, which lies below no folder, and the call in question is forwarded.
std::string Link(const std::string& link) {
    char target[4096];
    const ssize_t length = readlink(link.c_str(), target, sizeof target);
    return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

/// The path as the system would find it, without resolving links within it.
std::string Absolute(int directory, const char* path) {
    // An absolute path makes the directory irrelevant, as in the system calls themselves. Null
    // becomes an empty string, so the real function receives it and decides.
    if (!path || path[0] == '/') {
        return path ? path : "";
    }
    // The kernel's links under /proc/self name the working directory or the open directory: with
    // "/a/b" as working directory, "c.txt" becomes "/a/b/c.txt".
    const std::string base =
        directory == AT_FDCWD ? Link("/proc/self/cwd") : Link("/proc/self/fd/" + std::to_string(directory));
    return base + "/" + path;
}

/// Sets errno as a read-only filesystem does.
bool Refuses(int directory, const char* path) {
    // The path is compared first, so the flag file is looked up only for paths below the folder.
    if (IsBelowFolder(Absolute(directory, path)) && IsReadOnlyNow()) {
        errno = EROFS;
        return true;
    }
    return false;
}

// Looks up the file behind the descriptor at the time of the call, which is how descriptors opened
// before the flag appeared are caught. Pipes and sockets have link texts such as "pipe:[7]" and do
// not match.
bool RefusesDescriptor(int descriptor) {
    if (IsBelowFolder(Link("/proc/self/fd/" + std::to_string(descriptor))) && IsReadOnlyNow()) {
        errno = EROFS;
        return true;
    }
    return false;
}

// O_RDONLY is zero and cannot be tested as a bit, so the writing modes are looked for instead.
// O_CREAT and O_TRUNC count even with a reading mode, since they can change the folder.
bool Writes(int flags) {
    return (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
}

// "r" and "rb" only read, while "r+" writes because of the plus. A null mode counts as reading and
// is left to the real function.
bool Writes(const char* mode) {
    return mode && std::strpbrk(mode, "wa+") != nullptr;
}

mode_t ModeArgument(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    // The && binds tighter than the ?:, so both tests must hold for -1. Reading opens skip the
    // path check altogether.
    return Writes(flags) && Refuses(AT_FDCWD, path) ? -1 : NEXT(open)(path, flags, mode);
}

// Programs built for 64-bit file offsets may call the names ending in 64, which are symbols of
// their own; a wrapper for the plain name would not see those calls.
int open64(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    return Writes(flags) && Refuses(AT_FDCWD, path) ? -1 : NEXT(open64)(path, flags, mode);
}

int openat(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    // A relative path is judged from the given directory, not from the working directory.
    return Writes(flags) && Refuses(directory, path) ? -1 : NEXT(openat)(directory, path, flags, mode);
}

int openat64(int directory, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = ModeArgument(flags, arguments);
    va_end(arguments);
    return Writes(flags) && Refuses(directory, path) ? -1 : NEXT(openat64)(directory, path, flags, mode);
}

// creat always opens for writing and truncates, so there are no flags to look at.
int creat(const char* path, mode_t mode) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(creat)(path, mode);
}

int creat64(const char* path, mode_t mode) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(creat64)(path, mode);
}

// The C library's fopen does not come back through the exported open, so it needs its own check.
FILE* fopen(const char* path, const char* mode) {
    return Writes(mode) && Refuses(AT_FDCWD, path) ? nullptr : NEXT(fopen)(path, mode);
}

FILE* fopen64(const char* path, const char* mode) {
    return Writes(mode) && Refuses(AT_FDCWD, path) ? nullptr : NEXT(fopen64)(path, mode);
}

// Refusing comes before the first byte, so a refused write leaves no partial data behind.
ssize_t write(int descriptor, const void* bytes, size_t count) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(write)(descriptor, bytes, count);
}

ssize_t pwrite(int descriptor, const void* bytes, size_t count, off_t offset) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(pwrite)(descriptor, bytes, count, offset);
}

ssize_t pwrite64(int descriptor, const void* bytes, size_t count, off64_t offset) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(pwrite64)(descriptor, bytes, count, offset);
}

ssize_t writev(int descriptor, const iovec* parts, int count) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(writev)(descriptor, parts, count);
}

ssize_t pwritev(int descriptor, const iovec* parts, int count, off_t offset) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(pwritev)(descriptor, parts, count, offset);
}

ssize_t pwritev64(int descriptor, const iovec* parts, int count, off64_t offset) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(pwritev64)(descriptor, parts, count, offset);
}

// Changing the length or reserving space alters the file without a write, so these calls are
// refused through the descriptor too.
int ftruncate(int descriptor, off_t length) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(ftruncate)(descriptor, length);
}

int ftruncate64(int descriptor, off64_t length) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(ftruncate64)(descriptor, length);
}

int fallocate(int descriptor, int mode, off_t offset, off_t length) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(fallocate)(descriptor, mode, offset, length);
}

int fallocate64(int descriptor, int mode, off64_t offset, off64_t length) {
    return RefusesDescriptor(descriptor) ? -1 : NEXT(fallocate64)(descriptor, mode, offset, length);
}

int truncate(const char* path, off_t length) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(truncate)(path, length);
}

int truncate64(const char* path, off64_t length) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(truncate64)(path, length);
}

// A rename takes a name from one folder and adds it to another, so it is refused if either end
// lies in the read-only one.
int rename(const char* from, const char* to) {
    return Refuses(AT_FDCWD, from) || Refuses(AT_FDCWD, to) ? -1 : NEXT(rename)(from, to);
}

int renameat(int fromDirectory, const char* from, int toDirectory, const char* to) {
    // Both paths are judged with their own directory, since the two may differ.
    return Refuses(fromDirectory, from) || Refuses(toDirectory, to)
               ? -1
               : NEXT(renameat)(fromDirectory, from, toDirectory, to);
}

int renameat2(int fromDirectory, const char* from, int toDirectory, const char* to, unsigned int flags) {
    return Refuses(fromDirectory, from) || Refuses(toDirectory, to)
               ? -1
               : NEXT(renameat2)(fromDirectory, from, toDirectory, to, flags);
}

int unlink(const char* path) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(unlink)(path);
}

// With AT_REMOVEDIR this removes directories as well; the check is the same and the flags are
// passed on.
int unlinkat(int directory, const char* path, int flags) {
    return Refuses(directory, path) ? -1 : NEXT(unlinkat)(directory, path, flags);
}

int remove(const char* path) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(remove)(path);
}

int rmdir(const char* path) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(rmdir)(path);
}

int mkdir(const char* path, mode_t mode) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(mkdir)(path, mode);
}

int mkdirat(int directory, const char* path, mode_t mode) {
    return Refuses(directory, path) ? -1 : NEXT(mkdirat)(directory, path, mode);
}

// Only the new name is checked, because the folder holding the old one gains and loses no entry.
int link(const char* from, const char* to) {
    return Refuses(AT_FDCWD, to) ? -1 : NEXT(link)(from, to);
}

// The target is merely text kept in the link, so only the place of the link matters.
int symlink(const char* target, const char* path) {
    return Refuses(AT_FDCWD, path) ? -1 : NEXT(symlink)(target, path);
}

// Only a question that includes W_OK is refused. R_OK, X_OK and F_OK get the real answer, as
// reading goes on.
int access(const char* path, int mode) {
    return (mode & W_OK) != 0 && Refuses(AT_FDCWD, path) ? -1 : NEXT(access)(path, mode);
}

int faccessat(int directory, const char* path, int mode, int flags) {
    return (mode & W_OK) != 0 && Refuses(directory, path) ? -1 : NEXT(faccessat)(directory, path, mode, flags);
}

} // extern "C"
