// Keeps the game library non-empty until the game folders have sources of their own.
namespace ramparion {
int GameLibraryAnchor() { return 0; }
}  // namespace ramparion
