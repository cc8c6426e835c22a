// The widgets library needs one source until the views arrive.
namespace fumora::gui {
int placeholder = 0;
}
