#pragma once
// The application version compiled into the build.
namespace engine {
const char* EngineVersion();
}
