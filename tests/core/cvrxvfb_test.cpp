// The real program on a real X server (Xvfb): it starts with its splash,
// turns into the frame with its menu, opens the File menu from the
// keyboard, and its Exit command ends it. The test reads the screen from
// Xvfb's frame-buffer file and types through the XTEST extension, speaking
// the X protocol itself, so that it needs nothing but Xvfb.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "support/gallery.h"

namespace {

// The screen as Xvfb keeps it in its frame-buffer file (XWD format).
std::optional<QImage> readScreen(const QString& file) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray d = f.readAll();
  // The highest header word read below is number 19, which ends at byte 80, so 100 bytes cover all
  // of them.
  if (d.size() < 100) return std::nullopt;
  // Header word i as a 32-bit number, most significant byte first: bytes 0, 0, 4, 0 give 1024.
  auto card = [&](int i) {
    const auto* p = reinterpret_cast<const unsigned char*>(d.constData()) + 4 * i;
    return (quint32(p[0]) << 24) | (quint32(p[1]) << 16) | (quint32(p[2]) << 8) | p[3];
  };
  const quint32 headerSize = card(0), width = card(4), height = card(5), byteOrder = card(7);
  const quint32 bitsPerPixel = card(11), bytesPerLine = card(12), colours = card(19);
  // The pixels follow the header and the colour map, whose entries take 12 bytes each. A 160-byte
  // header with 256 colours puts the first row at 160 + 3072 = 3232.
  const qsizetype offset = qsizetype(headerSize) + qsizetype(colours) * 12;
  // A file that holds less than its header promises gives no picture, like one that cannot be
  // opened, and the polling caller simply tries again.
  if (bitsPerPixel != 32 || width == 0 || width > 8192 || height > 8192 ||
      offset + qsizetype(bytesPerLine) * height > d.size())
    return std::nullopt;
  QImage image(int(width), int(height), QImage::Format_RGB32);
  for (quint32 y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(d.constData()) + offset +
                      qsizetype(y) * bytesPerLine;
    auto* out = reinterpret_cast<QRgb*>(image.scanLine(int(y)));
    for (quint32 x = 0; x < width; ++x) {
      const unsigned char* p = row + 4 * x;
      // Byte order 0 stores a pixel as blue, green, red, unused; the other order as unused, red,
      // green, blue.
      out[x] = byteOrder == 0 ? qRgb(p[2], p[1], p[0]) : qRgb(p[1], p[2], p[3]);
    }
  }
  return image;
}

bool waitFor(const std::function<bool()>& condition, int ms) {
  QElapsedTimer clock;
  clock.start();
  while (clock.elapsed() < ms) {
    if (condition()) return true;
    QThread::msleep(40);
  }
  // One last look after the time is up, so that a condition that came true during the final sleep
  // still counts.
  return condition();
}

// A minimal X client: the connection set-up, the keyboard map and XTEST's
// fake input.
class XClient {
 public:
  ~XClient() {
    if (fd_ >= 0) ::close(fd_);
  }

  // Has to succeed before any other call: it opens the socket and fills in the root window, the
  // keycode range, the XTEST opcode and the keyboard map that the other methods use.
  bool connect(int display) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd_ < 0) return false;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray path = QByteArray("/tmp/.X11-unix/X") + QByteArray::number(display);
    // The address was zeroed above, so the copied path is already followed by its terminating
    // zero.
    std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
    // The leading :: picks the socket call instead of this method of the same name.
    if (::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return false;
    // Little-endian, protocol 11.0, no authorisation.
    const unsigned char setup[12] = {'l', 0, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    if (!send(setup, sizeof setup)) return false;
    std::vector<unsigned char> head(8);
    // The first byte is 1 only when the server accepts the client; a refusal or a demand for
    // authorisation ends here.
    if (!receive(head.data(), 8) || head[0] != 1) return false;
    // The length at bytes 6 and 7 counts units of four bytes: 100 there means 400 bytes still to
    // read.
    std::vector<unsigned char> body(size_t(u16(head.data() + 6)) * 4);
    if (!receive(body.data(), body.size())) return false;
    const int vendorLength = u16(&body[16]);
    const int formats = body[21];
    minKeycode_ = body[26];
    maxKeycode_ = body[27];
    // The first screen's record comes after 32 fixed bytes, the vendor name padded to a multiple
    // of four, and 8 bytes for each pixmap format. A name of 21 bytes and 7 formats give 32 + 24 +
    // 56 = 112. The record starts with the root window's id.
    const size_t screen = 32 + size_t((vendorLength + 3) / 4 * 4) + size_t(formats) * 8;
    if (screen + 4 > body.size()) return false;
    root_ = u32(&body[screen]);
    // The keyboard map is asked for by the keycode range, so this has to come after the range is
    // read from the body.
    return queryXtest() && readKeyboardMap();
  }

  // The list holds perKeycode_ keysyms in a row for each keycode, from minKeycode_ on. With 7 for
  // each and a minimum of 8, index 212 belongs to keycode 8 + 212 / 7 = 38. The lowest matching
  // keycode wins, whichever modifier the keysym needs; 0 means that no key has it.
  int keycode(quint32 keysym) const {
    for (size_t i = 0; i < keysyms_.size(); ++i)
      if (keysyms_[i] == keysym) return minKeycode_ + int(i / size_t(perKeycode_));
    return 0;
  }

  // The first argument of fake() is the X event type: 2 and 3 press and release a key, 4 and 5 a
  // button, 6 moves the pointer. Detail 0 makes the move absolute.
  bool move(int x, int y) { return fake(6, 0, x, y); }
  bool key(int keycode, bool press) { return fake(press ? 2 : 3, keycode, 0, 0); }
  bool click(int x, int y) { return move(x, y) && fake(4, 1, x, y) && fake(5, 1, x, y); }
  // A request with a reply: every request before it has been handled.
  bool sync() {
    const unsigned char request[4] = {43, 0, 1, 0};  // GetInputFocus
    std::vector<unsigned char> reply;
    return send(request, 4) && readReply(reply);
  }

 private:
  // Both helpers read the low byte first, the order announced by the 'l' of the connection set-up.
  static int u16(const unsigned char* p) { return p[0] | (p[1] << 8); }
  static quint32 u32(const unsigned char* p) {
    return quint32(p[0]) | (quint32(p[1]) << 8) | (quint32(p[2]) << 16) | (quint32(p[3]) << 24);
  }
  // A socket may take only part of the data, so the loop goes on from where the last write
  // stopped.
  bool send(const unsigned char* data, size_t n) {
    while (n > 0) {
      const ssize_t sent = ::write(fd_, data, n);
      if (sent <= 0) return false;
      data += sent;
      n -= size_t(sent);
    }
    return true;
  }
  bool receive(unsigned char* data, size_t n) {
    while (n > 0) {
      const ssize_t got = ::read(fd_, data, n);
      // Zero means that the server closed the connection; it fails like an error, or the loop
      // would never end.
      if (got <= 0) return false;
      data += got;
      n -= size_t(got);
    }
    return true;
  }
  // The next reply; an error fails, events are skipped.
  bool readReply(std::vector<unsigned char>& reply) {
    for (;;) {
      reply.assign(32, 0);
      if (!receive(reply.data(), 32)) return false;
      // The error may belong to an earlier request that has no reply of its own, such as a refused
      // FakeInput; this is how sync() notices it.
      if (reply[0] == 0) return false;
      if (reply[0] != 1) continue;
      // Replies are 32 bytes plus this many units of four: a length of 2 gives 40 bytes in all.
      const size_t extra = size_t(u32(&reply[4])) * 4;
      reply.resize(32 + extra);
      return extra == 0 || receive(reply.data() + 32, extra);
    }
  }
  bool queryXtest() {
    // QueryExtension: 4 units of four bytes, a name of 5 letters, and the name padded to 8 bytes.
    // The reply tells at byte 8 whether the extension is there and at byte 9 its major opcode.
    const unsigned char request[16] = {98, 0, 4, 0, 5, 0, 0, 0, 'X', 'T', 'E', 'S', 'T', 0, 0, 0};
    std::vector<unsigned char> reply;
    if (!send(request, sizeof request) || !readReply(reply) || reply[8] == 0) return false;
    xtest_ = reply[9];
    return true;
  }
  bool readKeyboardMap() {
    const int count = maxKeycode_ - minKeycode_ + 1;
    const unsigned char request[8] = {
        101, 0, 2, 0, (unsigned char)minKeycode_, (unsigned char)count, 0, 0};
    std::vector<unsigned char> reply;
    if (!send(request, sizeof request) || !readReply(reply)) return false;
    perKeycode_ = reply[1];
    // keycode() divides by this number, so zero is refused here.
    if (perKeycode_ == 0) return false;
    for (size_t i = 32; i + 4 <= reply.size(); i += 4) keysyms_.push_back(u32(&reply[i]));
    return true;
  }
  bool fake(int type, int detail, int x, int y) {
    unsigned char r[36] = {};
    r[0] = (unsigned char)xtest_;
    r[1] = 2;  // FakeInput
    r[2] = 9;
    r[4] = (unsigned char)type;
    r[5] = (unsigned char)detail;
    std::memcpy(&r[12], &root_, 4);
    // Coordinates go low byte first: x = 300 is sent as 44, 1.
    r[24] = (unsigned char)(x & 0xff);
    r[25] = (unsigned char)(x >> 8);
    r[26] = (unsigned char)(y & 0xff);
    r[27] = (unsigned char)(y >> 8);
    // Waiting for the server's answer keeps successive events in order and turns a rejected one
    // into a false result.
    return send(r, sizeof r) && sync();
  }

  // -1 marks that there is no socket, so the destructor has nothing to close.
  int fd_ = -1;
  quint32 root_ = 0;
  int xtest_ = 0;
  int minKeycode_ = 8, maxKeycode_ = 255, perKeycode_ = 0;
  std::vector<quint32> keysyms_;
};

bool light(QRgb c) {
  return qGray(c) > 150;
}
bool black(QRgb c) {
  return qRed(c) < 16 && qGreen(c) < 16 && qBlue(c) < 16;
}

// Runs one Xvfb for the life of the object; the destructor asks it to end and kills it only after
// two seconds.
class Xvfb {
 public:
  ~Xvfb() {
    if (server_.state() != QProcess::NotRunning) {
      server_.terminate();
      if (!server_.waitForFinished(2000)) server_.kill();
      server_.waitForFinished(1000);
    }
  }
  bool start(const QString& program, const QString& fbdir) {
    // These numbers stay below 141, where the window manager test starts its own search.
    for (int n = 91; n < 140; ++n) {
      if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
          QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)))
        continue;
      server_.setProgram(program);
      server_.setArguments({QStringLiteral(":%1").arg(n), QStringLiteral("-screen"),
                            QStringLiteral("0"), QStringLiteral("1024x768x24"),
                            QStringLiteral("-fbdir"), fbdir, QStringLiteral("-nolisten"),
                            QStringLiteral("tcp")});
      server_.setProcessChannelMode(QProcess::MergedChannels);
      server_.start();
      if (!server_.waitForStarted(2000)) return false;
      const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
      // The wait also ends when the server dies, so its state is checked afterwards to tell the
      // two outcomes apart.
      if (waitFor(
              [&] { return QFileInfo::exists(socket) || server_.state() == QProcess::NotRunning; },
              4000) &&
          server_.state() == QProcess::Running) {
        display_ = n;
        return true;
      }
      server_.waitForFinished(500);  // the display was taken meanwhile: the next one
    }
    return false;
  }
  int display() const { return display_; }

 private:
  QProcess server_;
  int display_ = -1;
};

TEST(RealProgram, StartsOpensTheFileMenuAndExitsUnderX) {
  const QString program = QDir(QCoreApplication::applicationDirPath())
                              .absoluteFilePath(QStringLiteral("../src/calvora"));
  if (!QFileInfo(program).isExecutable())
    GTEST_SKIP() << "the program is not built: " << program.toStdString();
  const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
  if (xvfb.isEmpty()) GTEST_SKIP() << "Xvfb is not installed (tools/deps.sh installs it)";

  QTemporaryDir work;
  ASSERT_TRUE(work.isValid());
  const QString fbdir = work.filePath(QStringLiteral("fb"));
  ASSERT_TRUE(QDir().mkpath(fbdir));
  // Declared after the temporary directory, so the server is gone before the directory with its
  // frame buffer is removed.
  Xvfb server;
  ASSERT_TRUE(server.start(xvfb, fbdir));
  const QString screenFile = fbdir + QStringLiteral("/Xvfb_screen0");

  QProcess calvora;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":%1").arg(server.display()));
  env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  env.insert(QStringLiteral("LANG"), QStringLiteral("en_US.UTF-8"));
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
  env.insert(QStringLiteral("XDG_RUNTIME_DIR"), work.path());
  calvora.setProcessEnvironment(env);
  calvora.setWorkingDirectory(work.path());  // no configuration file there
  calvora.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  calvora.start(program, {});
  ASSERT_TRUE(calvora.waitForStarted(3000));
  // A failed ASSERT leaves the test at once; this then kills the program before its QProcess and
  // the server are destroyed. After a normal exit it does nothing.
  struct Stop {
    QProcess& p;
    ~Stop() {
      if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(2000);
      }
    }
  } stop{calvora};

  QImage screen;
  // A failed read keeps the last good picture, and the result is true once there has been one, so
  // the pixel checks never meet a null image.
  auto look = [&] {
    if (auto s = readScreen(screenFile)) screen = *s;
    return !screen.isNull();
  };
  // The splash: a blue box at (289, 203).
  ASSERT_TRUE(waitFor(
      [&] {
        return look() && qBlue(screen.pixel(300, 215)) > 200 && qRed(screen.pixel(300, 215)) < 60;
      },
      5000))
      << "no splash";
  // The frame: the menu bar along the top, the client black.
  ASSERT_TRUE(waitFor(
      [&] { return look() && light(screen.pixel(2, 3)) && black(screen.pixel(1015, 740)); }, 6000))
      << "no frame after the splash";
  saveToGallery(screen, QStringLiteral("shell_xvfb_frame"));
  ASSERT_EQ(calvora.state(), QProcess::Running);

  XClient x;
  ASSERT_TRUE(x.connect(server.display()));
  // 0xffe9 is the keysym of the left Alt key; for Latin letters the keysym equals the character
  // code.
  const int alt = x.keycode(0xffe9), f = x.keycode('f'), exitKey = x.keycode('x');
  ASSERT_TRUE(alt && f && exitKey);
  // Taken from the last picture before any key is sent. It must be black, which the check below
  // confirms, or a light pixel there would not prove that a menu opened.
  const QRgb before = screen.pixel(30, 40);
  // Alt+F: the File menu drops under its title.
  ASSERT_TRUE(x.key(alt, true) && x.key(f, true) && x.key(f, false) && x.key(alt, false));
  ASSERT_TRUE(waitFor([&] { return look() && light(screen.pixel(30, 40)); }, 3000))
      << "the File menu did not open";
  EXPECT_TRUE(black(before));
  saveToGallery(screen, QStringLiteral("shell_xvfb_file_menu"));

  // Its Exit command, by its underlined letter, ends the program.
  ASSERT_TRUE(x.key(exitKey, true) && x.key(exitKey, false));
  ASSERT_TRUE(calvora.waitForFinished(4000)) << "Exit did not end the program";
  EXPECT_EQ(calvora.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(calvora.exitCode(), 0);
}

}  // namespace
