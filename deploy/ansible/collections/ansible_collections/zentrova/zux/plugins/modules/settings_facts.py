#!/usr/bin/python
# -*- coding: utf-8 -*-
# SPDX-License-Identifier: MIT

from __future__ import absolute_import, division, print_function
__metaclass__ = type


DOCUMENTATION = r'''
---
module: settings_facts
short_description: Read every Zentrovaxis option of ZENTROVA.INI as facts
description:
  - Reads a C(ZENTROVA.INI) through C(zux show --json) on the managed host, as
    the ZUX editor reads it, and returns every key with its value as the fact
    C(zux_values).
  - Never changes anything.
  - To set values, see M(zentrova.zux.settings); its C(settings) option takes
    these facts as they are, so one PC's values can be set on others.
version_added: "2.80.0"
notes:
  - A value the editor would replace (an address it refuses) is returned as the
    editor reads it; zux's warning is in the result's C(warnings).
seealso:
  - module: zentrova.zux.settings
author:
  - ZUX developers (@zux)
extends_documentation_fragment:
  - zentrova.zux.zux
  - ansible.builtin.action_common_attributes
  - ansible.builtin.action_common_attributes.facts
attributes:
  check_mode:
    support: full
  diff_mode:
    support: none
  facts:
    support: full
  platform:
    support: full
    platforms: posix
'''

EXAMPLES = r'''
- name: Read the options of the reference PC
  zentrova.zux.settings_facts:
    path: /srv/zentrova/ZENTROVA.INI
  delegate_to: pc-reference
  delegate_facts: true
  run_once: true

- name: Give every PC the options of the reference PC
  zentrova.zux.settings:
    path: /srv/zentrova/ZENTROVA.INI
    settings: "{{ hostvars['pc-reference'].zux_values }}"

- name: Report the PCs that still probe the mainboard
  zentrova.zux.settings_facts:
    path: /srv/zentrova/ZENTROVA.INI
- ansible.builtin.debug:
    msg: "{{ inventory_hostname }}: {{ zux_values.Mainboard }}"
  when: zux_values.Mainboard == 'Ja'
'''

RETURN = r'''
ansible_facts:
  description: The facts of the file.
  returned: success
  type: complex
  contains:
    zux_values:
      description:
        - Every key of the file (named as C(zux show --json) names it) with its
          value as text, in file order.
      returned: success
      type: dict
      sample: {"Grafikkartenerkennung": "Ja", "Höchster Bildschirmmodus": "1", "Diagnose COMX": "XXXX"}
code:
  description: The stable code by which zux names the trouble, as in its manual page.
  returned: failure, when zux gave one
  type: str
  sample: file-missing
rc:
  description: The exit code of zux.
  returned: failure
  type: int
  sample: 1
'''

from ansible.module_utils.basic import AnsibleModule
from ansible_collections.zentrova.zux.plugins.module_utils.zux import (
    EXECUTABLE_OPTION, PATH_OPTION, Zux, refuse_standard_input)


def main():
    module = AnsibleModule(
        argument_spec=dict(
            path=PATH_OPTION,
            executable=EXECUTABLE_OPTION,
        ),
        supports_check_mode=True,
    )
    refuse_standard_input(module, 'path')
    zux = Zux(module)
    rc, out, err = zux.run(['show', '-f', module.params['path'], '--json'])
    values = zux.json_output(rc, out, err)['values']
    for line in err.splitlines():
        module.warn(line)
    module.exit_json(changed=False, ansible_facts=dict(zux_values=values))


if __name__ == '__main__':
    main()
