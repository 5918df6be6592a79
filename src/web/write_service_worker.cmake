# Writes the service worker with a cache name taken from the page's files, so that a changed
# page replaces what visitors have cached. Run as cmake -DSITE=... -DTEMPLATE=... -DOUTPUT=... -P this.
set(digests "")
foreach(file pyramide.js task_dialog.js index.html pyramide.css pyramid.svg door.svg icon.svg icon-192.png icon-512.png
             icon-maskable-512.png manifest.webmanifest)
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 PAGE_VERSION)
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
