#include "ui/screens/window_module.h"

#include <dlfcn.h>

#include <system_error>

namespace ui {

namespace {

// The loaded module, closed again unless a screen of it is kept: a program that falls back to
// the terminal keeps nothing of the desktop mapped.
class LoadedModule {
  public:
    explicit LoadedModule(const std::filesystem::path& path)
        : handle_(::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) {
        if (!handle_)
            throw WindowModuleMissing(::dlerror());
    }
    ~LoadedModule() {
        if (handle_)
            ::dlclose(handle_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    void* symbol(const char* name) const { return ::dlsym(handle_, name); }

    // The screen's code and every object it makes live in the module, to the program's end.
    void keepToTheEnd() { handle_ = nullptr; }

  private:
    void* handle_;
};

}  // namespace

std::filesystem::path windowModulePath() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    const std::filesystem::path programFolder =
        failed ? std::filesystem::path(".") : program.parent_path();
    return (programFolder / NAVISIFT_WINDOW_MODULE_FROM_PROGRAM).lexically_normal();
}

std::unique_ptr<Screen> openWindowScreen(const WindowScreenRequest& request) {
    const std::filesystem::path path = windowModulePath();
    LoadedModule module(path);
    auto* entry = reinterpret_cast<WindowModuleEntry>(module.symbol(windowModuleEntryName));
    if (!entry)
        throw WindowModuleMissing(path.string() + " is not a window module of this program");
    std::string error;
    std::unique_ptr<Screen> screen(entry(request, error));
    if (!screen)
        throw std::runtime_error(error);
    module.keepToTheEnd();
    return screen;
}

}  // namespace ui
