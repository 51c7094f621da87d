// The playtest driver: runs the real game without a window, one command at a time.
namespace playtest {}
