pragma Singleton
import QtQuick

// The window's messenger: views ask it for a short message; the snack bar host of the page
// frame shows it.
QtObject {
    signal messageRequested(string text)

    function show(text) {
        messageRequested(text)
    }
}
