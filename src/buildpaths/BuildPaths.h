#pragma once

// Folders and programs of the build tree that tests, benchmarks and the development tools
// read: the source tree, the built content, and the programs the tests start. Their values
// live in one source file that the build generates, so that no other object holds the
// folder the tree was checked out in and a compiler cache can share objects between clones.
namespace build_paths {

const char* SourceDir();           // the source tree
const char* BuildDir();            // the build tree (reports the test runs leave)
const char* ResourceDir();         // the client's built-in resource folder (content build)
const char* BundleDir();           // the content pack's downloadable bundles
const char* ContentRootDir();      // the content server root the stand-in serves
const char* StandinServer();       // the stand-in game server program
const char* StandinTestdata();     // the stand-in's test server data
const char* SocketioServerDir();   // the installed socket.io test server
const char* Client();              // the client program
const char* SettingsFile();        // the development settings file, config/client.json

} // namespace build_paths

#define GC_SOURCE_DIR (::build_paths::SourceDir())
#define GC_RESOURCE_DIR (::build_paths::ResourceDir())
#define GC_BUNDLE_DIR (::build_paths::BundleDir())
#define GC_STANDIN_SERVER (::build_paths::StandinServer())
// A test program may serve its stand-in a changed copy of the test server data.
#ifndef GC_STANDIN_TESTDATA
#define GC_STANDIN_TESTDATA (::build_paths::StandinTestdata())
#endif
#define GC_SOCKETIO_SERVER_DIR (::build_paths::SocketioServerDir())
#define GC_CLIENT (::build_paths::Client())
