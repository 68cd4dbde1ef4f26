/*
 * Passes messages to the engine log with a level prefix, and marks exceptions through a per-thread
 * flag that LogRouter's sink reads during the write.
 */
#include "framework/KlLog.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/core/Log.h"

namespace ramparion {

namespace {

thread_local bool writingException = false;

std::string TypeName(const std::exception& e) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence std::free; if it fails, the raw type name is
    // used.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? demangled.get() : typeid(e).name();
}

}  // namespace

void KlLog::Write(Level level, std::string_view message) {
    switch (level) {
        case Level::Info:
            // The message is an argument, not the format, so braces in it stay literal.
            engine::Log::Info("Info : {}", message);
            break;
        case Level::Warning:
            engine::Log::Warn("Warning : {}", message);
            break;
        case Level::Error:
            engine::Log::Error("Error : {}", message);
            break;
    }
}

void KlLog::Exception(const std::exception& e) {
    struct Flag {
        Flag() { writingException = true; }
        ~Flag() { writingException = false; }
    } flag;
    // Must run while flag lives; its destructor resets the mark even if this throws.
    engine::Log::Error("{}: {}", TypeName(e), e.what());
}

bool KlLog::WritingException() {
    return writingException;
}

}  // namespace ramparion
