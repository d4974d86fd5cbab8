// The least a program with a window can do before its first frame: GLFW, an OpenGL 3.3 core
// context in a 1920 × 1080 window, one cleared frame swapped to the screen. Prints
// "first frame" when it is shown and then closes. The start-up benchmark compares the game's
// own start against it.
#include <GLFW/glfw3.h>
#include <cstdio>
#include <glad/gl.h>

int main() {
    if (glfwInit() != GLFW_TRUE)
        return 1;
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_DEPTH_BITS, 0);  // as the game's window
    glfwWindowHint(GLFW_STENCIL_BITS, 0);
    GLFWwindow* window = glfwCreateWindow(1920, 1080, "bare window", nullptr, nullptr);
    if (!window)
        return 1;
    glfwMakeContextCurrent(window);
    gladLoadGL(glfwGetProcAddress);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glfwSwapBuffers(window);
    glFinish();
    std::printf("first frame\n");
    std::fflush(stdout);
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
