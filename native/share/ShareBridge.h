#pragma once

// Texts are UTF-8 and may be null. Results reach the scene object "Scene" as messages, in a later frame:
//
//   ShareOptionsDidLoad                      the sheet is up
//   OnShareSuccessAndExitPreview(activity)   an activity of the system has completed, or the photo is in the album
//   OnShareSuccess(activity)                 the extra activity is handing the photo over; the sheet is still up
//   OnShareFailed                            the sheet was cancelled, or the image could not be loaded or saved

extern "C" {
void _InitShareSheet();
void _ShowShareOptions(const char* imagePath, const char* message, const char* url, const char* emailSubject);
bool _IsShareSheetVisible();
/// Tells the user how it went, in an alert with one button.
void _SaveToGallery(const char* imagePath, const char* successText, const char* failText, const char* okText);
}
