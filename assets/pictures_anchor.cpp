// The pictures live in this library's Qt resource; this file only gives the library a body.
namespace quiz_pictures_anchor {
int anchor = 0;
}
