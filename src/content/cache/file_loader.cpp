/*
 * Offers each request to memory, disk and network in that order and stops at the first loader that
 * accepts it. The network loader accepts every address, so a request always finds a taker.
 */
#include "content/cache/file_loader.h"

#include "engine/reflect/reflect.h"

namespace tarvil::content {

TARVIL_REFLECT(FileLoader, Component) {
  TARVIL_FIELDS(memory, file, network);
  TARVIL_METHODS(Clear);
}

void FileLoader::OnCreate() {
  // A download fills both memory and disk, while a disk read fills memory alone, because the bytes
  // already lie in a file.
  network->SetFileSaver(memory);
  network->SetFileSaver(file);
  file->SetFileSaver(memory);
}

void FileLoader::AddLoadFile(const String& url, const Listener& listener) {
  for (const auto& loader : SequenceLoaders()) {
    if (loader->LoadItem(url, listener)) return;
  }
}

void FileLoader::RemoveTask(const String& url, const Listener& listener) {
  for (const auto& loader : SequenceLoaders()) {
    if (loader->RemoveTask(url, listener)) return;
  }
}

void FileLoader::Forget(const String& url) {
  for (const auto& loader : SequenceLoaders()) loader->Forget(url);
}

void FileLoader::Clear() {
  for (const auto& loader : SequenceLoaders()) loader->Clear();
}

}  // namespace tarvil::content
